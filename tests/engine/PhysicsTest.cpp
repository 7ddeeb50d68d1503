/*
 * Plays small physics scenes and checks where bodies come to rest and which events they report.
 * Ear records contacts and triggers as signed names and can act from within a callback; Walker
 * moves its entity by its transform in every step. The fixture's helpers build blocks, characters
 * and jointed limbs. A test sets up a scene, runs frames or seconds, and then compares positions
 * or takes the events from an Ear. The expected numbers rest on 60 frames but 50 physics steps a
 * second.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/AppTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it hears: "+name" and "-name" for contacts, ">name" and "<name" for triggers.
class Ear final : public Component, public ContactListener {
public:
    // Empties the record as it hands it over, so the next check sees only what happened since.
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    std::function<void(Collider&)> onEnter = [](Collider&) {};
    int stays = 0;
    Vec3 normal;

private:
    void OnContactEnter(const Contact& contact) override {
        normal = contact.normal;
        // Noted before the handler runs, because the handler may destroy the entity whose name is
        // read here.
        Note("+", contact.other);
        onEnter(contact.other);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override { Note("-", contact.other); }
    void OnTriggerEnter(Collider& other) override {
        Note(">", other);
        onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Note("<", other); }
    void Note(const char* sign, Collider& other) { _heard.push_back(sign + other.GetEntity().Name()); }

    std::vector<std::string> _heard;
};

class Walker final : public Component {
public:
    explicit Walker(Vec3 velocity) : _velocity(velocity) {}

private:
    void OnPhysicsStep() override { GetEntity().Translate(_velocity * Time::Delta()); }

    Vec3 _velocity;
};

class PhysicsTest : public AppTest {
protected:
    static Entity& Block(std::string name, Vec3 position, Vec3 size, bool trigger = false) {
        // The collider is a unit cube, so the scale is the block's size and the position its
        // centre.
        Entity& block = Spawn(std::move(name), {.position = position, .scale = size});
        block.Add<BoxCollider>({.trigger = trigger});
        return block;
    }
    // Its top lies at y = 0, so a character standing on it has y = 0 too.
    static Entity& Floor() { return Block("floor", {0, -0.5f, 0}, {200, 1, 200}); }

    /// Its origin is at its feet.
    static Entity& Character(Vec3 position = {}) {
        Entity& character = Spawn("character", {.position = position});
        character.Add<CapsuleCollider>({.radius = 0.3f, .height = 1.2f, .center = {0, 0.6f, 0}});
        character.Add<Rigidbody>({.frozenRotation = kAllAxes});
        character.Add<Ear>();
        return character;
    }

    /// A rod that reaches 0.4 along x from its origin, where it is jointed.
    static Rigidbody& Limb(Entity& parent, Vec3 position, Joint::Setup joint) {
        Entity& limb = parent.AddChild("limb", {.position = position});
        // Shifted by half its length, so that it starts at the origin and the next limb can be
        // hung on at x = 0.4.
        limb.Add<CapsuleCollider>({.radius = 0.06f, .height = 0.4f, .center = {0.2f, 0, 0}, .axis = Axis::X});
        auto& body = limb.Add<Rigidbody>({.drag = 0.5f, .angularDrag = 2});
        limb.Add<Joint>(joint);
        return body;
    }
};

TEST_F(PhysicsTest, ACharacterLandsStandsAndJumps) {
    Ear& floor = Floor().Add<Ear>();
    Entity& character = Character({17, 1, -31});
    Ear& ear = character.Get<Ear>();
    // Switching the component off does not deafen it: the landing is still expected below.
    ear.SetEnabled(false);

    RunSeconds(2);
    EXPECT_TRUE(Near(character.Position(), {17, 0, -31}, 0.01f));
    EXPECT_THAT(ear.Take(), ElementsAre("+floor"));
    EXPECT_THAT(floor.Take(), ElementsAre("+character"));
    // The normal points towards the listener, so the two sides get opposite ones.
    EXPECT_TRUE(Near(ear.normal, kUp, 0.01f));
    EXPECT_TRUE(Near(floor.normal, -kUp, 0.01f));
    ear.stays = 0;
    RunSeconds(1);
    // One stay for each physics step, not for each frame.
    EXPECT_NEAR(ear.stays, 50, 1);

    character.Get<Rigidbody>().AddImpulse(kUp * 4.0f);
    RunSeconds(0.4);
    // An impulse of 4 gives a speed of 4: 4 * 0.4 less the 0.78 lost to gravity is about 0.82. The
    // whole flight takes some 0.8 seconds, so the landing falls within the next second.
    EXPECT_NEAR(character.Position().y, 0.8f, 0.05f);
    RunSeconds(1);
    EXPECT_THAT(ear.Take(), ElementsAre("-floor", "+floor"));
}

TEST_F(PhysicsTest, AWalkerNeitherHopsOnSeamsNorPassesAThinWall) {
    for (int i = 0; i < 12; ++i) {
        Block("tile", {0, -0.5f, i}, Vec3{1});
    }
    // Thinner than the 0.1 that the walker covers in one step, so checking only the places where
    // steps end could miss it.
    Block("wall", {0, 1, 10}, {4, 2, 0.05f});
    Entity& character = Character();
    character.Add<Walker>(kForward * 5.0f);

    int touching = 0;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        ASSERT_NEAR(character.Position().y, 0, 0.005f);
        for (const std::string& event : character.Get<Ear>().Take()) {
            // Counts the tiles underfoot. On a seam the next tile has to be entered before the
            // last is left, or the count would drop to zero.
            touching += event == "+tile" ? 1 : event == "-tile" ? -1 : 0;
            ASSERT_NE(event, "-wall");
        }
        ASSERT_TRUE(frame == 0 || touching > 0);
    }
    // The wall's near face is at 9.975, and the capsule's radius of 0.3 stops the origin short of
    // it. Unhindered, the walker would have come 20 units.
    EXPECT_TRUE(Near(character.Position(), {0, 0, 9.675f}, 0.02f));
}

TEST_F(PhysicsTest, ABodyGlidesBetweenStepsUntilItIsSwitchedOff) {
    Floor();
    Entity& character = Character();
    character.Add<Walker>(kForward * 3.0f);
    RunFrames(5);
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = character.DrawPosition();
        RunFrames();
        // A step moves the body 0.06, but frames and steps do not line up, so the drawn position
        // has to be blended to advance an even 3 / 60 per frame.
        ASSERT_TRUE(Near(character.DrawPosition() - before, {0, 0, 0.05f}, 0.002f));
    }
    EXPECT_THAT(character.Get<Ear>().Take(), ElementsAre("+floor"));

    character.SetActive(false);
    // Once switched off, there is nothing to blend, and the drawn position must not lag behind the
    // real one.
    EXPECT_EQ(character.DrawPosition(), character.Position());
}

TEST_F(PhysicsTest, TransformsMoveBodiesAlongFrozenAxesAndReactivationBringsRest) {
    Entity& carrier = Spawn();
    Entity& member = Character();
    member.SetParent(carrier);
    auto& body = member.Get<Rigidbody>();
    body.SetUseGravity(false);
    body.SetFrozenPosition({.x = true});
    // The push along x is lost to the frozen axis; the one along z carries the body 1 unit in the
    // two half seconds.
    body.AddImpulse({5, 0, 1});
    RunSeconds(0.5);
    // Freezing holds against forces, not against transforms: the body must follow its parent along
    // x all the same.
    carrier.SetPosition({3, 0, 0});
    RunSeconds(0.5);
    EXPECT_TRUE(Near(member.Position(), {3, 0, 1}, 0.03f));

    carrier.SetActive(false);
    carrier.SetActive(true);
    EXPECT_EQ(body.Velocity(), Vec3{});
    // Acts for a single step: 50 * 0.02 gives a speed of 1. More than that would mean that it is
    // kept and applied again.
    body.AddAcceleration(kUp * 50.0f);
    RunSeconds(0.2);
    EXPECT_TRUE(Near(body.Velocity(), kUp));
}

TEST_F(PhysicsTest, SleepersFollowSceneryThatMovesOrGoes) {
    Entity& floor = Floor();
    Entity& crate = Block("crate", {0, 0.6f, 0}, Vec3{1});
    auto& body = crate.Add<Rigidbody>();
    RunSeconds(4);
    // Exactly zero, not merely slow, shows that the crate sleeps. That matters below, where the
    // floor has to wake it.
    ASSERT_EQ(body.Velocity(), Vec3{});
    EXPECT_EQ(crate.DrawPosition(), crate.Position());

    floor.Translate(kUp * 0.2f);
    RunSeconds(4);
    // Half the crate's height above a floor raised by 0.2.
    EXPECT_NEAR(crate.Position().y, 0.7f, 0.01f);
    floor.Destroy();
    RunSeconds(1);
    EXPECT_LT(crate.Position().y, -3);
}

TEST_F(PhysicsTest, ChildCollidersShapeTheirBodyAndBothEntitiesHear) {
    Floor();
    Entity& root = Spawn("root", {.position = {0, 3, 0}});
    Entity& foot = root.AddChild("foot", {.position = {0, -1, 0}});
    foot.Add<SphereCollider>();
    foot.Add<Ear>();
    root.Add<Ear>();
    RunFrames(3);
    // Added only after the child's collider has run some frames on its own, so the new body has to
    // take over an existing shape.
    root.Add<Rigidbody>({.frozenRotation = kAllAxes});

    RunSeconds(2);
    // The foot hangs 1 below the root and its sphere has a radius of 0.5. Scaled by 1.5 and
    // lowered to -1.25, it later holds the root at 0.75 + 1.25 = 2.
    EXPECT_NEAR(root.Position().y, 1.5f, 0.01f);
    EXPECT_THAT(foot.Get<Ear>().Take(), ElementsAre("+floor"));
    EXPECT_THAT(root.Get<Ear>().Take(), ElementsAre("+floor"));

    foot.SetLocalScale(1.5f);
    RunSeconds(1);
    foot.SetLocalPosition({0, -1.25f, 0});
    RunSeconds(1);
    EXPECT_NEAR(root.Position().y, 2, 0.01f);
}

TEST_F(PhysicsTest, AFloorLetsGoWhenItsLayerOrTriggerSwitchSaysSo) {
    Physics::IgnoreLayers("Default", "Ghost");
    Entity& upper = Floor();
    Entity& lower = Block("lower", {0, -2.5f, 0}, {5, 1, 5});
    Entity& character = Character();
    RunSeconds(0.5);
    // The two are touching by now, so the change of layer has to end a contact that already
    // exists.
    upper.SetLayer("Ghost");
    RunSeconds(1.5);
    EXPECT_NEAR(character.Position().y, -2, 0.01f);
    lower.Get<Collider>().SetTrigger(true);
    RunSeconds(1.5);
    // Turning the lower block into a trigger replaces the contact: the trigger's enter follows
    // without a "-lower" before it.
    EXPECT_THAT(character.Get<Ear>().Take(), ElementsAre("+floor", "-floor", "+lower", ">lower", "<lower"));
}

TEST_F(PhysicsTest, ATriggerThatAppearsMeetsAllButStillScenery) {
    Floor();
    Character();
    Block("kinematic", {2, 1, 0}, Vec3{1}).Add<Rigidbody>({.kinematic = true});
    Block("sensor", {-2, 1, 0}, Vec3{1}, true).Add<Rigidbody>({.kinematic = true});
    Block("sleeper", {0, 0.5f, 2}, Vec3{1}).Add<Rigidbody>();
    Entity& cube = Block("cube", {0, 20, 0}, Vec3{1});
    // Long enough for the crate named sleeper to fall asleep, so the zone has to find a body that
    // no longer moves.
    RunSeconds(3);

    Ear& ear = Block("zone", {}, Vec3{8}, true).Add<Ear>();
    RunSeconds(0.5);
    // The floor overlaps the zone as well, but it has no Rigidbody and has not moved, so it goes
    // unreported.
    EXPECT_THAT(ear.Take(), ElementsAre(">character", ">kinematic", ">sensor", ">sleeper"));

    cube.SetPosition({0, 3, 0});
    RunFrames(3);
    cube.SetActive(false);
    RunFrames(3);
    cube.SetActive(true);
    RunFrames(3);
    cube.SetPosition({0, 20, 0});
    RunFrames(3);
    // The cube goes in, is switched off and on inside, and goes out. That makes two enters and a
    // single exit, in whatever order they come.
    EXPECT_THAT(ear.Take(), testing::UnorderedElementsAre(">cube", ">cube", "<cube"));
}

TEST_F(PhysicsTest, AProjectileMeetsThinThingsInOrderAndNothingAfterItsEnd) {
    // Made out of order, so that the order heard has to come from the distance and not from the
    // order of creation.
    Block("third", {0, 0, 5.2f}, {2, 2, 0.02f});
    Block("first", {0, 0, 4.8f}, {2, 2, 0.02f}, true);
    Block("second", {0, 0, 5}, {2, 2, 0.02f});
    Entity& shot = Spawn("shot");
    shot.Add<SphereCollider>({.radius = 0.03f, .trigger = true});
    auto& body = shot.Add<Rigidbody>({.gravity = false});
    Ear& ear = shot.Add<Ear>();
    // The shot passes through a trigger and ends at the first solid thing, from inside the
    // callback, so "third" must never be heard.
    ear.onEnter = [&](Collider& other) { shot.SetActive(other.IsTrigger()); };

    // At 400 a step covers 8 units, so all three sheets lie within one step; at 10 it covers 0.2.
    for (const float speed : {10.0f, 31.0f, 77.0f, 400.0f}) {
        shot.SetPosition({});
        shot.SetActive(true);
        // Set after switching the shot on again, because reactivation brings a body to rest.
        body.SetVelocity(kForward * speed);
        RunSeconds(1);
        std::vector<std::string> heard = ear.Take();
        // Whether the shot has left the first sheet when it meets the second may depend on the
        // speed, so this event is not compared.
        std::erase(heard, "<first");
        EXPECT_THAT(heard, ElementsAre(">first", ">second")) << speed;
    }
}

TEST_F(PhysicsTest, AFastSolidBodyStopsAtAThinFloor) {
    Block("sheet", {0, -0.01f, 0}, {5, 0.02f, 5});
    Entity& character = Character({0, 7, 0});
    // That is 3 units a step against a sheet of 0.02.
    character.Get<Rigidbody>().SetVelocity(kUp * -150.0f);
    RunSeconds(1);
    EXPECT_NEAR(character.Position().y, 0, 0.01f);
}

TEST_F(PhysicsTest, BothSidesHearWhateverTheFirstHandlerDoes) {
    const std::function<void(Entity&)> deeds[] = {
        [](Entity& entity) { entity.Destroy(); },
        [](Entity& entity) { entity.SetActive(false); },
        [](Entity& entity) { entity.Get<Collider>().SetEnabled(false); },
    };
    for (const auto& deed : deeds) {
        // With the three deeds this makes twelve cases: the floor's handler acts on the floor or
        // on the character, and the floor is solid or a trigger.
        for (const auto& [toItself, trigger] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            Relaunch();
            Entity& floor = Block("floor", {0, -0.5f, 0}, {200, 1, 200}, trigger);
            Entity& character = Character({0, 0.1f, 0});
            Limb(character, {0.4f, 1, 0}, {.connected = character.Get<Rigidbody>()});
            // Kept outside the Ear, which may be destroyed together with its entity.
            int heard = 0;
            floor.Add<Ear>().onEnter = [&](Collider& other) {
                // The limb is a collider of its own and must not set off the deed.
                if (&other.GetEntity() == &character) {
                    deed(toItself ? floor : character);
                }
            };
            character.Get<Ear>().onEnter = [&](Collider&) { ++heard; };
            RunSeconds(1);
            EXPECT_EQ(heard, 1) << toItself << trigger;
        }
    }
}

TEST_F(PhysicsTest, JointsKeepTheirLimitsFromThePoseInWhichTheyTookHold) {
    // Lets a limb hang from a fixed root and returns the angle by which it sank from the root's x
    // axis.
    const auto droop = [this](Joint::Setup joint) {
        Entity& root = Spawn();
        joint.connected = root.Add<Rigidbody>({.kinematic = true});
        Rigidbody& limb = Limb(root, {}, joint);
        // Held still until the joint has taken hold. The root is then moved and turned with the
        // limb, so limits measured from world axes would give wrong angles.
        limb.SetKinematic(true);
        RunFrames(3);
        root.SetLocalPose({.position = {1, 5, 0}, .euler = {0, 70, 0}});
        limb.SetKinematic(false);
        RunSeconds(6);
        EXPECT_TRUE(Near(limb.GetEntity().Position(), root.Position(), 0.01f));
        root.Destroy();
        return Angle(limb.GetEntity().Right(), root.Right());
    };
    // A free joint lets the limb hang straight down. Sinking about z is a negative turn, so the
    // first hinge stops at 30, not 60; a hinge about the vertical cannot sink at all, and the cone
    // stops at its swing of 40.
    EXPECT_NEAR(droop({}), 90, 4);
    EXPECT_NEAR(droop({.kind = Joint::Kind::Hinge, .axis = kForward, .minAngle = -30, .maxAngle = 60}), 30, 2);
    EXPECT_NEAR(droop({.kind = Joint::Kind::Hinge, .axis = kUp}), 0, 2);
    EXPECT_NEAR(droop({.kind = Joint::Kind::ConeTwist, .axis = kRight, .swing = 40, .twist = 10}), 40, 2);
}

TEST_F(PhysicsTest, ARopeOfNestedBodiesHoldsTogetherSettlesAndRepeats) {
    const auto drop = [this] {
        Relaunch();
        Floor();
        std::vector<Rigidbody*> links{&Limb(Spawn(), {0, 4, 0}, {})};
        while (links.size() < 16) {
            links.push_back(&Limb(links.back()->GetEntity(), {0.4f, 0, 0}, {.connected = links.back()}));
        }
        float widestGap = 0;
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames();
            for (std::size_t i = 1; i < links.size(); ++i) {
                // Each link is a child of the one before, so its local position should stay at the
                // joint, and any distance from there is a gap.
                widestGap = std::max(widestGap, Distance(links[i]->GetEntity().LocalPosition(), {0.4f, 0, 0}));
            }
        }
        EXPECT_LT(widestGap, 0.1f);
        EXPECT_LT(Length(links.back()->Velocity()), 0.05f);
        const Vec3 end = links.back()->GetEntity().Position();
        // The last link lies on the floor, its centre one radius up.
        EXPECT_NEAR(end.y, 0.06f, 0.02f);
        // Takes out a link from the middle, with those nested below it, while its joints are in
        // use; the simulation has to run on.
        links[8]->GetEntity().Destroy();
        RunSeconds(0.5);
        return end;
    };
    // Compared bit for bit: after a relaunch, the same scene must give exactly the same result.
    EXPECT_EQ(drop(), drop());
}

TEST_F(PhysicsTest, CastsSeeCollidersWhereTheyAreNow) {
    Entity& floor = Floor();
    floor.SetLayer("Ground");
    Entity& character = Character({20, 0, 30});
    Block("zone", {20, 3, 30}, Vec3{1}, true);
    // Drops a ray of length 20 from the given height and returns the height it hits, or -99 for a
    // miss.
    const auto drop = [](float from, const Physics::Filter& filter) {
        const auto hit = Physics::Raycast({20, from, 30}, -kUp, 20, filter);
        return hit ? hit->point.y : -99;
    };
    EXPECT_NEAR(drop(9, {}), 1.2f, 0.003f);
    EXPECT_NEAR(drop(9, {.triggers = true}), 3.5f, 0.003f);
    EXPECT_NEAR(drop(9, {.bodies = false}), 0, 0.003f);
    EXPECT_NEAR(drop(9, {.layers = {"Ground"}}), 0, 0.003f);
    // This ray starts inside the capsule, which it must not report, so it finds the floor.
    EXPECT_NEAR(drop(0.5f, {}), 0, 0.003f);
    EXPECT_EQ(drop(30, {}), -99);

    character.SetPosition({21, 0, 30});
    // No frame has run since the move, so the cast itself has to take up the new position.
    EXPECT_NEAR(drop(9, {}), 0, 0.003f);
    EXPECT_THAT(Physics::SphereCastAll({20, 9, 30}, 0.5f, -kUp, 5), IsEmpty());
    // So large that it overlaps both from the start, and still both have to be listed.
    EXPECT_EQ(Physics::SphereCastAll({20, 9, 30}, 24, -kUp, 30).size(), 2);
    const auto hits = Physics::SphereCastAll({20, 9, 30}, 1, -kUp, 30);
    ASSERT_EQ(hits.size(), 2);
    // Hits come nearest first. The capsule's axis is 1 to the side, within the two radii of 1 and
    // 0.3; the floor follows at 9 - 1 = 8.
    EXPECT_EQ(&hits[0].collider->GetEntity(), &character);
    EXPECT_NEAR(hits[1].distance, 8, 0.003f);

    auto& capsule = character.Get<Collider>();
    capsule.SetEnabled(false);
    // A disabled collider still answers. A point outside is moved to the surface, and one inside
    // comes back as it is.
    EXPECT_TRUE(Near(capsule.ClosestPoint({21, -3, 30}), {21, 0, 30}));
    EXPECT_TRUE(Near(capsule.ClosestPoint({21.1f, 0.5f, 30}), {21.1f, 0.5f, 30}));
}

TEST_F(PhysicsTest, RaysFindEveryShapeFromAnywhere) {
    Floor();
    Spawn("drum", {.position = {5, 3, 0}}).Add<CylinderCollider>({.radius = 1, .height = 4, .axis = Axis::Z});
    Spawn("wedge", {.position = {-5, 1, 0}, .scale = Vec3{2}})
        .Add<ConvexCollider>({.points = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {-1, 1, 1}, {1, 1, 1}}});
    // At z = 1.8 the ray is still over the drum, which reaches 2 either way along z. The wedge's
    // slope is 0.5 high at its middle, so at scale 2 and y = 1 it is met at 2.
    EXPECT_NEAR(Physics::Raycast({5, 9, 1.8f}, -kUp, 20).value().point.y, 4, 0.01f);
    EXPECT_NEAR(Physics::Raycast({-5, 9, 0}, -kUp, 20).value().point.y, 2, 0.01f);
    for (int i = 0; i < 2000; ++i) {
        const auto step = static_cast<float>(i);
        // Spreads the origins from 0.02 to about 6 above the floor and over x from -47 to 47. With
        // z at 10 or more they stay clear of the drum and the wedge, so each ray must meet the
        // floor.
        const Vec3 origin{step * 0.047f - 47, 0.02f + step * 0.003f, 10 + std::fmod(step * 1.37f, 70.0f)};
        const auto hit = Physics::Raycast(origin, -kUp, 50);
        ASSERT_TRUE(hit) << i;
        ASSERT_TRUE(Near(hit->point, Flat(origin), 0.01f)) << i;
        ASSERT_TRUE(Near(hit->normal, kUp, 0.02f)) << i;
    }
}

}
