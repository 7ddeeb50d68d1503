#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/DragTracker.h"

/// A row of panels (the children of its content) that is dragged sideways and comes to rest with one of them in the
/// centre. Real time. While disabled it leaves the content alone. Add a `RectMask` to clip it.
class SnapList final : public Component, public ScrollReceiver {
public:
    struct Setup {
        /// From one panel's centre to the next, in canvas units.
        float pitch = 520;
        int startingPanel = 0;
        /// Optional arrows, each moving by one panel.
        Ref<Button> previous, next;
    };
    SnapList() : SnapList(Setup{}) {}
    explicit SnapList(const Setup& setup) : _setup(setup) {}

    /// (current, previous): at `SetUp`, and whenever `CenteredPanel` changes.
    Signal<int, int> onPanelCentered;
    /// For each panel, at `SetUp` and as the list moves: its signed distance from the centre, in canvas units.
    Signal<Entity&, float> onTransitionEffect;

    /// Where the panels go. The list makes it.
    Entity& Content() const { return _content->GetEntity(); }
    int PanelCount() const { return static_cast<int>(Content().Children().size()); }
    Entity& Panel(int index) const { return Content().Child(static_cast<std::size_t>(index)); }

    void SetStartingPanel(int index) { _setup.startingPanel = index; }
    /// Lines the panels up, with the starting panel in the centre. Call it once they are all there.
    void SetUp();

    /// The panel nearest the centre while dragging; otherwise the one that is there or on its way.
    int CenteredPanel() const { return _centered; }
    /// Glides there, or jumps in the frame of `SetUp`. The index is clamped.
    void GoToPanel(int index);
    void GoToPreviousPanel() { GoToPanel(_centered - 1); }
    void GoToNextPanel() { GoToPanel(_centered + 1); }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// How far the first panel is to the left of the centre.
    float Offset() const { return -_content->AnchoredPosition().x; }
    void SetOffset(float offset);
    float OffsetOf(int index) const { return static_cast<float>(index) * _setup.pitch; }
    int Clamped(int index) const;
    int PanelAt(float offset) const { return Clamped(RoundToInt(offset / _setup.pitch)); }
    void SetCentered(int index);

    Setup _setup;
    Ref<RectTransform> _content;
    DragTracker _drag{0};
    int _centered = 0;
    long _setUpFrame = -1;
};
