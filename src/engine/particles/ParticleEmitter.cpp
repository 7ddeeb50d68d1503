/*
 * Simulates the particles of one effect and hands them to the render queue as sprites or meshes.
 * Advance first moves the living particles and then adds new ones, from a burst, by time and by
 * distance travelled, all through EmitOne. Particles are kept in world space, or in the emitter's
 * own space if the setup says so; that choice decides where scale and rotation are applied, at
 * birth or when drawn. Play, Stop and Clear are passed on to the layers, while Emit concerns this
 * emitter alone.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/App.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Entity.h"

#include <stdexcept>
#include <utility>

namespace {

struct Launch {
    Vec3 position, direction;
};

Launch DrawLaunch(const ParticleEmitter::Setup& setup, RandomStream& random) {
    const float turn = random.Range(0.0f, kTau);
    const Vec3 out{std::cos(turn), 0, std::sin(turn)};
    // The square root spreads directions evenly over the cone instead of crowding them in the
    // middle: a draw of 0.25 gives half the spread.
    const float tilt = Radians(setup.spread) * std::sqrt(random.Value());
    const Vec3 upwards = kUp * std::cos(tilt) + out * std::sin(tilt);
    switch (setup.shape) {
    // Position and direction share `out`, so particles born near the rim lean away from the
    // centre.
    case EmitShape::Cone: return {out * (setup.radius * std::sqrt(random.Value())), upwards};
    case EmitShape::Ring: return {out * setup.radius, out * std::cos(tilt) + kUp * std::sin(tilt)};
    case EmitShape::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * setup.box, upwards};
    case EmitShape::Sphere: break;
    }
    const Vec3 direction = random.OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a draw of
    // 0.125 lands at half the radius.
    return {direction * (setup.radius * std::cbrt(random.Value())), direction};
}

}

ParticleEmitter::ParticleEmitter(Setup setup) : _setup(std::move(setup)) {
    // EmitOne picks one of the colours, and EmitDue takes the round time modulo the duration.
    if (_setup.colors.empty() || _setup.duration <= 0) {
        throw std::invalid_argument("A particle emitter needs a colour and a duration");
    }
}

// Starts a new round even if one is running; particles already in the air stay.
void ParticleEmitter::Play() {
    TellLayers(&ParticleEmitter::Play);
    _emitting = _burstDue = _hasPlayed = true;
    _roundTime = _owed = 0;
}

// Living particles play out, and a burst that is still due comes all the same.
void ParticleEmitter::Stop() {
    TellLayers(&ParticleEmitter::Stop);
    _emitting = false;
}

void ParticleEmitter::SetEmitting(bool emitting) {
    if (!emitting) {
        Stop();
    } else if (!_emitting) {
        Play();
    }
}

void ParticleEmitter::Clear() {
    TellLayers(&ParticleEmitter::Clear);
    _particles.clear();
}

void ParticleEmitter::TellLayers(void (ParticleEmitter::*order)()) {
    for (const Ref<ParticleEmitter>& layer : _layers) {
        if (layer) {
            std::invoke(order, *layer);
        }
    }
}

void ParticleEmitter::Emit(int count) {
    _hasPlayed = true;
    for (int i = 0; i < count; ++i) {
        EmitOne({});
    }
}

Vec3 ParticleEmitter::ParticlePosition(std::size_t index) const {
    const Vec3 position = _particles.at(index).position;
    return _setup.localSpace ? GetEntity().LocalToWorld(position) : position;
}

void ParticleEmitter::OnAttach() {
    Visual::OnAttach();
    auto& system = System::Get<ParticleSystem>();
    system.emitters.Add(*this);
    _random = RandomStream(system.seeds.Next());
}

void ParticleEmitter::OnEnable() {
    if (_setup.playOnEnable) {
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    _emitting = _burstDue = false;
    Clear();
}

void ParticleEmitter::Advance() {
    const float seconds = App::IsPaused() ? Time::RealDelta() : Time::Delta(_setup.time);
    // Moved before new ones are added, so that a particle is first drawn where it was born.
    MoveParticles(seconds);
    // The burst waits for this moment because an effect is often put in its place just after it is played.
    if (std::exchange(_burstDue, false)) {
        // Forgets the way from the old place, which would otherwise count as distance travelled
        // and leave a trail.
        _lastPosition = GetEntity().DrawPosition();
        Emit(_setup.burst);
    }
    if (_emitting) {
        EmitDue(seconds);
    }
    // `_hasPlayed` keeps an emitter that is still waiting for its first Play from destroying its
    // entity.
    if (_setup.destroyWhenDone && _hasPlayed && !IsPlaying()) {
        GetEntity().Destroy();
    }
}

void ParticleEmitter::MoveParticles(float seconds) {
    // Velocities in local space turn with the emitter, so the world's down is turned back into its
    // frame.
    const Vec3 down = _setup.localSpace ? glm::conjugate(GetEntity().Rotation()) * -kUp : -kUp;
    const Vec3 fall = down * (_setup.gravity * SimulationScale() * seconds);
    // Exponential decay does not depend on the frame rate: with a drag of 1, two steps of half a
    // second keep 0.607 each, together 0.368, the same as one whole second.
    const float kept = std::exp(-_setup.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::EmitDue(float seconds) {
    const Vec3 position = GetEntity().DrawPosition();
    const Vec3 back = std::exchange(_lastPosition, position) - position;
    // Without looping only the rest of the round counts: 0.95 into a duration of 1, a step of 0.1
    // emits for 0.05.
    const float emitting = _setup.loop ? seconds : std::min(seconds, _setup.duration - _roundTime);
    // The fraction is carried over, or low rates would never emit: a rate of 30 at 60 frames a
    // second owes 0.5 a frame, one particle every other frame.
    _owed += _setup.rate * emitting + _setup.ratePerDistance * Length(back);
    const float due = std::floor(_owed);
    _owed -= due;
    // Spread along the way that it came, so that a fast emitter leaves a line and not clumps.
    const int count = static_cast<int>(std::min(due, static_cast<float>(_setup.maxParticles)));
    for (int i = 0; i < count; ++i) {
        // Four due particles sit at 0, 1/4, 2/4 and 3/4 of the way back. In local space they move
        // along with the emitter, so there is no way to fill.
        EmitOne(_setup.localSpace ? Vec3{} : back * (static_cast<float>(i) / due));
    }

    _roundTime += seconds;
    if (_roundTime >= _setup.duration) {
        // Keeps what ran over, so that rounds do not drift: 1.05 of a duration of 1 starts the
        // next at 0.05.
        _roundTime = std::fmod(_roundTime, _setup.duration);
        _emitting = _setup.loop;
        Emit(_setup.loop ? _setup.burst : 0);
    }
}

void ParticleEmitter::EmitOne(Vec3 shift) {
    // When full, new particles are dropped and old ones live on.
    if (std::ssize(_particles) >= _setup.maxParticles) {
        return;
    }
    // Done once, as clearing a vector keeps its capacity. An emitter that only bursts reserves
    // just the burst, but can still grow.
    if (_particles.capacity() == 0) {
        const bool streams = _setup.loop || _setup.rate > 0 || _setup.ratePerDistance > 0;
        _particles.reserve(streams ? _setup.maxParticles : std::max(_setup.burst, 1));
    }
    Launch launch = DrawLaunch(_setup, _random);
    if (!_setup.localSpace) {
        // The direction is only rotated, so that the matrix's scale does not alter the speed;
        // EmitOne multiplies that in itself.
        launch = {GetEntity().DrawMatrix() * Vec4{launch.position, 1}, GetEntity().Rotation() * launch.direction};
    }
    const float scale = SimulationScale();
    // Life has a floor because ages are divided by it.
    _particles.push_back({.position = launch.position + shift,
                          .velocity = launch.direction * Draw(_setup.speed) * scale,
                          .axis = _random.OnUnitSphere(),
                          .color = _random.Pick(_setup.colors),
                          .life = std::max(Draw(_setup.life), 1e-3f),
                          .size = Draw(_setup.size) * scale,
                          .angle = _setup.spin.max != 0 ? Draw({0, 360}) : 0,
                          .spin = Draw(_setup.spin)});
    if (_random.Chance(0.5f)) {
        _particles.back().spin *= -1;
    }
}

// One in local space, where the drawing matrix brings in the scale later; applying it here too
// would count it twice.
float ParticleEmitter::SimulationScale() const {
    return _setup.localSpace ? 1 : LargestScale(GetEntity().WorldMatrix());
}

void ParticleEmitter::Submit(RenderQueue& queue) const {
    if (_particles.empty()) {
        return;
    }
    const Mat4 toWorld = _setup.localSpace ? GetEntity().DrawMatrix() : Mat4{1};
    // The diagonal, since a mesh particle may be turned about any axis.
    const float meshReach = _setup.mesh ? Length(_setup.mesh->GetBounds().Size()) : 0;
    // Starts from a real particle; an empty box at the origin would stretch the bounds to there.
    Bounds bounds{_particles[0].position, _particles[0].position};
    for (const Particle& particle : _particles) {
        const float size = particle.size * _setup.sizeOverLife.Evaluate(particle.age / particle.life);
        const Vec3 reach =
            size * std::max({1.0f, _setup.aspect, meshReach}) + glm::abs(particle.velocity) * _setup.stretch;
        bounds = {glm::min(bounds.min, particle.position - reach), glm::max(bounds.max, particle.position + reach)};
    }
    if (!queue.Sees(bounds, toWorld)) {
        return;
    }
    const Vec3 center = toWorld * Vec4{bounds.Center(), 1};
    if (_setup.mesh) {
        queue.BeginBatch({}, center);
        SubmitMeshes(queue, toWorld);
    } else {
        queue.BeginBatch(
            {.texture = _setup.sprite.SceneTexture(), .blend = _setup.blend, .unlit = true, .twoSided = true}, center);
        SubmitSprites(queue, toWorld);
    }
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.life;
    const Color color = particle.color * Lerp(kWhite, _setup.endTint, life);
    return color.WithAlpha(color.a * _setup.alphaOverLife.Evaluate(life));
}

void ParticleEmitter::SubmitSprites(RenderQueue& queue, const Mat4& toWorld) const {
    const View& view = queue.GetView();
    // Quads are built in world space, so their size needs the matrix's scale. For world-space
    // particles the matrix is the identity and the scale is already in their size.
    const float scale = LargestScale(toWorld);
    for (const Particle& particle : _particles) {
        const float width = particle.size * scale * _setup.sizeOverLife.Evaluate(particle.age / particle.life);
        Vec2 size{width, width * _setup.aspect};
        Vec2 up{std::sin(Radians(particle.angle)), std::cos(Radians(particle.angle))};
        if (_setup.stretch > 0) {
            // The zero leaves out the translation, as a velocity has no place.
            const Vec3 velocity = toWorld * Vec4{particle.velocity, 0};
            const Vec2 seen{glm::dot(velocity, view.right), glm::dot(velocity, view.up)};
            // Flying straight along the view shows no direction, so the particle keeps its own
            // angle.
            up = IsZero(seen) ? up : Normalized(seen);
            size.y += Length(seen) * _setup.stretch;
        }
        if (_setup.flutter) {
            // Narrowing and widening the quad looks like a leaf turning over. `axis.x` lies
            // between -1 and 1, so each particle turns at 1 to 3 times its angle; a negative width
            // shows the mirrored side.
            size.x *= std::cos(Radians(particle.angle) * (2 + particle.axis.x));
        }
        // The first vector is `up` turned a quarter on the screen: at angle 0 they are the view's
        // right and up. Both are half extents, measured from the centre.
        queue.AddQuad(toWorld * Vec4{particle.position, 1}, (view.right * up.y - view.up * up.x) * (size.x / 2),
                      (view.right * up.x + view.up * up.y) * (size.y / 2), ColorOf(particle));
    }
}

void ParticleEmitter::SubmitMeshes(RenderQueue& queue, const Mat4& toWorld) const {
    for (const Particle& particle : _particles) {
        const float size = particle.size * _setup.sizeOverLife.Evaluate(particle.age / particle.life);
        const Mat4 world =
            toWorld * ComposeMatrix(particle.position, AngleAxis(particle.angle, particle.axis), Vec3{size});
        const Color color = ColorOf(particle);
        // Vertices are transformed here one index at a time, so that all particles fit into a
        // single batch.
        for (const std::uint32_t index : _setup.mesh->Indices()) {
            Mesh::Vertex vertex = _setup.mesh->VertexAt(index);
            vertex.position = world * Vec4{vertex.position, 1};
            vertex.normal = world * Vec4{vertex.normal, 0};
            vertex.color = vertex.color.ToColor() * color;
            queue.AddVertex(vertex);
        }
    }
}
