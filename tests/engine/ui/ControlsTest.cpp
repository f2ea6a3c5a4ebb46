// Buttons, toggles, sliders, drop-downs, input fields and scroll views driven through the event
// system: by UI paths, by the mouse through Input, and by several pointers at once.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContinueOnAnyInput.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UI.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

// Each test builds its controls under one canvas on an 800x600 screen, sends input and checks the
// listeners and visible state. Positions given to MakeImage count from the canvas centre with y
// upwards, so a control at {0, -100} lies under mouse pixel (400, 200). Input arrives in two ways:
// the UI calls name an object by path and take effect before they return, while Mouse,
// Input::SetKey and Input::AddText only set state that the next Step delivers. Looks that follow
// the state, such as tints, captions and a closed list, are therefore read after a Step.
class UiControls : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 600, false);
        canvas = MakeCanvas();
    }
    // The button sits on its own image, which takes the pointer hits. An empty label adds no text
    // child; a given one is the text that UI::ActiveButtons reports.
    Button* MakeButton(const std::string& name, Component* parent, Vector2 pos = {}, Vector2 size = {160, 40},
                       const std::string& label = "") {
        Image* img = MakeImage(name, parent, pos, size);
        auto* b = img->gameObject()->AddComponent<Button>();
        if (!label.empty()) MakeLabel(img, label);
        return b;
    }
    /// Moves the mouse (pixels) with the left button held or not, for the next frame. The frame's
    /// pointer events hit what the frame before drew.
    void Mouse(Vector2 p, bool down) {
        // The second argument is the set of held buttons, where 1 is the left one. It stays set
        // after the Step, so a press lasts until a later call passes false.
        Input::SetMouse(p, down ? 1 : 0);
        Step();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiControls, ButtonClicksByPathAndListenersAndGreysOutWhenNotInteractable) {
    Button* b = MakeButton("Play", canvas, {}, {160, 40}, "PLAY");
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(UI::Click("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    auto buttons = UI::ActiveButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].path, "Canvas/Play");
    EXPECT_EQ(buttons[0].text, "PLAY");

    // Clicks are refused at once, without a frame in between; the Disabled state and its tint are
    // read only after the Step below.
    b->interactable = false;
    EXPECT_FALSE(UI::Click("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(UI::ActiveButtons().empty());
    Step();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(b->targetGraphic->crossFadeColor(), b->colors.disabledColor);
}

TEST_F(UiControls, MouseClickNeedsDownAndUpOnTheSameControl) {
    Button* b = MakeButton("Play", canvas, {0, 0});
    Button* other = MakeButton("Quit", canvas, {0, -100});
    int clicks = 0, otherClicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    other->onClick.AddListener([&] { ++otherClicks; });
    Step();  // pointers act on what the last frame drew
    // Hovering comes first, so that the highlighted state is seen apart from the pressed one.
    Mouse({400, 300}, false);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Highlighted);
    Mouse({400, 300}, true);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    Mouse({400, 300}, false);
    EXPECT_EQ(clicks, 1);
    // Down on one, up on the other: neither clicks.
    Mouse({400, 300}, true);
    // Quit is centred 100 below the canvas centre, at (400, 200), so the release lands on it. The
    // pointer is still there at the end, which is why IsPointerOverGameObject holds.
    Mouse({400, 200}, true);
    Mouse({400, 200}, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiControls, TogglesInAGroupSwitchAndTheLastOneStaysOn) {
    // The anchors {0, 0} to {1, 1} with no size stretch the group over the whole canvas, so the
    // options' positions still count from the canvas centre.
    auto* group =
        MakeRect("Group", canvas, {0, 0}, {1, 1}, {}, {})->gameObject()->AddComponent<ToggleGroup>();
    Toggle* t[3];
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        Image* img = MakeImage("Option" + std::to_string(i), group, {0, -50.0f * i}, {100, 40});
        t[i] = img->gameObject()->AddComponent<Toggle>();
        // Every toggle starts off and silently, which leaves it to the group to turn one on in the
        // first Step.
        t[i]->SetIsOnWithoutNotify(false);
        t[i]->graphic = MakeImage("Check", img, {}, {20, 20});
        t[i]->SetGroup(group);
        t[i]->onValueChanged.AddListener(
            [&, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    Step();  // the group starts with exactly one on
    EXPECT_TRUE(t[0]->isOn());
    // Drops whatever the group's start-up raised, so the list below holds just what the click
    // caused.
    events.clear();
    EXPECT_TRUE(UI::Click("Canvas/Group/Option2"));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[2]->isOn());
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    UI::Click("Canvas/Group/Option2");
    EXPECT_TRUE(t[2]->isOn()) << "the only one on cannot be switched off";
    // The check marks fade rather than jump, so ten frames pass before their alpha is compared
    // with exactly 1 and 0.
    Step(10);
    EXPECT_EQ(t[2]->graphic->crossFadeColor().a, 1.0f);
    EXPECT_EQ(t[0]->graphic->crossFadeColor().a, 0.0f);

    // With this set, the same click that was refused above may leave the group with nothing on.
    group->allowSwitchOff = true;
    UI::Click("Canvas/Group/Option2");
    EXPECT_FALSE(group->AnyTogglesOn());
}

struct SliderRig {
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
};

// Builds a 200x20 slider whose fill and handle lie in areas stretched over the full background.
// The slider shows its value through their anchors, so a value of 0.75 puts the fill's right
// anchor and the handle's left anchor at 0.75.
SliderRig MakeSlider(Canvas* canvas) {
    Image* bg = MakeImage("Slider", canvas, {0, 0}, {200, 20});
    auto* s = bg->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = MakeRect("Fill Area", bg, {0, 0}, {1, 1}, {}, {});
    // Both x anchors start at 0, so the fill has no width until the slider moves its right anchor.
    RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 1}, {}, {});
    // The fill is only for show; without raycasts, presses on it go through to the background.
    fill->gameObject()->AddComponent<Image>()->raycastTarget = false;
    RectTransform* slide = MakeRect("Handle Slide Area", bg, {0, 0}, {1, 1}, {}, {});
    RectTransform* handle = MakeRect("Handle", slide, {0, 0}, {0, 1}, {}, {20, 0});
    handle->gameObject()->AddComponent<Image>();
    s->fillRect = fill;
    s->handleRect = handle;
    return {s, fill, handle};
}

TEST_F(UiControls, SliderFollowsADragAndSnapsToWholeNumbers) {
    SliderRig rig = MakeSlider(canvas);
    std::vector<float> seen;
    rig.slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Drag points are fractions of the control's rect. The slider spans x 300 to 500, so 0.75 is
    // pixel 450, and the value follows as 0.75 in the starting range of 0 to 1.
    EXPECT_TRUE(UI::Drag("Canvas/Slider", {0.1f, 0.5f}, {0.75f, 0.5f}));
    EXPECT_NEAR(rig.slider->value(), 0.75f, 0.01f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), rig.slider->value(), 1e-6f);
    Step();
    EXPECT_NEAR(rig.fill->anchorMax.x, 0.75f, 0.01f);
    EXPECT_NEAR(rig.handle->anchorMin.x, 0.75f, 0.01f);
    // Dragging past the end clamps; the press began on the slider so leaving it keeps the drag.
    UI::Drag("Canvas/Slider", {0.5f, 0.5f}, {3.0f, 4.0f});
    EXPECT_EQ(rig.slider->value(), 1.0f);

    rig.slider->minValue = 0;
    rig.slider->maxValue = 10;
    rig.slider->wholeNumbers = true;
    // A third of the way along a range of 10 is 3.3, which snaps to 3. SetValue keeps the same
    // rules: 7.6 rounds up to 8 and -3 is clamped to the minimum, 0.
    UI::Drag("Canvas/Slider", {0.9f, 0.5f}, {0.33f, 0.5f});
    EXPECT_EQ(rig.slider->value(), 3.0f);
    rig.slider->SetValue(7.6f);
    EXPECT_EQ(rig.slider->value(), 8.0f);
    rig.slider->SetValue(-3);
    EXPECT_EQ(rig.slider->value(), 0.0f);
}

TEST_F(UiControls, DropdownOpensAListAndPickingAnItemSetsTheValue) {
    Image* img = MakeImage("Quality", canvas, {0, 100}, {160, 30});
    auto* dd = img->gameObject()->AddComponent<Dropdown>();
    dd->captionText = MakeLabel(img, "");
    dd->AddOptions({"Low", "Medium", "High"});
    std::vector<int> picked;
    dd->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
    Step();
    EXPECT_EQ(dd->captionText->text, "Low");
    EXPECT_FALSE(GameObject::Find("Canvas/Quality/Dropdown List"));

    EXPECT_TRUE(UI::Click("Canvas/Quality"));
    EXPECT_TRUE(dd->IsExpanded());
    // Items are named by index and option text, so a path can pick one out.
    EXPECT_TRUE(UI::Click("Canvas/Quality/Dropdown List/Item 2: High"));
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(dd->captionText->text, "High");
    // The drop-down counts as closed right after the pick, but its list object is looked for only
    // after the next Step has removed it.
    EXPECT_FALSE(dd->IsExpanded());
    Step();
    EXPECT_FALSE(GameObject::Find("Canvas/Quality/Dropdown List"));

    // A click outside the open list closes it without a change; the list covers what is below it.
    Button* behind = MakeButton("Behind", canvas, {0, 40}, {160, 20});
    int behindClicks = 0;
    behind->onClick.AddListener([&] { ++behindClicks; });
    UI::Click("Canvas/Quality");
    EXPECT_FALSE(UI::Click("Canvas/Behind"));
    EXPECT_TRUE(Logged("covered by \"Canvas/Quality/Dropdown List/Item 1: Medium\"")) << log;
    // Pixel (50, 50) is far from both the drop-down and the button, so this press can do nothing
    // but close the list. Behind becomes clickable once the following Step has taken the list
    // away.
    Mouse({50, 50}, true);
    Mouse({50, 50}, false);
    EXPECT_FALSE(dd->IsExpanded());
    Step();
    EXPECT_TRUE(UI::Click("Canvas/Behind"));
    EXPECT_EQ(behindClicks, 1);
    // Value and event count are still those of the first pick: closing from outside neither
    // changes the choice nor notifies.
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(UiControls, DropdownWithATemplateCopiesItsItemPerOption) {
    Image* img = MakeImage("Weapon", canvas, {0, 100}, {160, 30});
    auto* dd = img->gameObject()->AddComponent<Dropdown>();
    dd->captionText = MakeLabel(img, "");
    // Template: a panel below the drop-down holding Content with one 20-high Item (toggle and label).
    RectTransform* tmpl = MakeRect("Template", img, {0, 0}, {1, 0}, {0, 0}, {0, 100}, {0.5f, 1});
    tmpl->gameObject()->AddComponent<Image>();
    RectTransform* content = MakeRect("Content", tmpl, {0, 1}, {1, 1}, {0, 0}, {0, 24}, {0.5f, 1});
    // A 20-high item centred in 24-high content leaves 2 above and 2 below; these 4 extra units
    // come back in the list height checked below.
    RectTransform* item = MakeRect("Item", content, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 20});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<Toggle>();
    Text* label = MakeLabel(item, "Option");
    // The copies keep this name, and the test finds the label of an item by it.
    label->gameObject()->name = "Item Label";
    dd->listTemplate = tmpl;
    dd->itemText = label;
    // The template itself stays hidden; opening the drop-down shows a copy named "Dropdown List".
    tmpl->gameObject()->SetActive(false);
    dd->AddOptions({"Pistol", "Rifle", "Rocket", "Knife"});
    Step();

    EXPECT_TRUE(UI::Click("Canvas/Weapon"));
    GameObject* list = GameObject::Find("Canvas/Weapon/Dropdown List");
    ASSERT_NE(list, nullptr) << log;
    GameObject* third = GameObject::Find("Canvas/Weapon/Dropdown List/Content/Item 2: Rocket");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->transform()->Find("Item Label")->gameObject()->GetComponent<Text>()->text, "Rocket");
    EXPECT_FALSE(GameObject::Find("Canvas/Weapon/Dropdown List/Content/Item"))
        << "the template item is hidden";
    // Items stack downwards 20 apart; the content grows to hold them and the list shrinks to fit.
    UI::Refresh();
    Rect r0 = ScreenRect(GameObject::Find("Canvas/Weapon/Dropdown List/Content/Item 0: Pistol")
                             ->GetComponent<RectTransform>());
    Rect r2 = ScreenRect(third->GetComponent<RectTransform>());
    // Items 0 and 2 are two steps of 20 apart, and y grows upwards, so the earlier item has the
    // larger y.
    EXPECT_NEAR(r0.y - r2.y, 40.0f, 1e-3f);
    EXPECT_NEAR(content->sizeDelta.y, 24, 1e-3f) << "the template itself is untouched";
    // Four items of 20 plus the 4 of margin make 84, less than the template's 100, so the list
    // shrinks to 84.
    EXPECT_NEAR(list->GetComponent<RectTransform>()->rect().height, 4 * 20 + 4, 1e-3f);
    EXPECT_TRUE(UI::Click("Canvas/Weapon/Dropdown List/Content/Item 2: Rocket"));
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(dd->captionText->text, "Rocket");
}

struct FieldRig {
    InputField* field;
    Text* label;
    Image* placeholder;
};

// Any graphic can be the placeholder; here it is an image, which takes no raycasts so that a press
// reaches the field beneath it.
FieldRig MakeField(Canvas* canvas, const std::string& name, Vector2 pos) {
    Image* img = MakeImage(name, canvas, pos, {200, 30});
    auto* f = img->gameObject()->AddComponent<InputField>();
    Text* label = MakeLabel(img, "");
    RectTransform* ph = MakeRect("Placeholder", img, {0, 0}, {1, 1}, {}, {});
    auto* phImage = ph->gameObject()->AddComponent<Image>();
    phImage->raycastTarget = false;
    f->textComponent = label;
    f->placeholder = phImage;
    return {f, label, phImage};
}

TEST_F(UiControls, InputFieldTakesTypingWhenFocusedWithinItsRules) {
    FieldRig rig = MakeField(canvas, "Amount", {0, 0});
    FieldRig other = MakeField(canvas, "Name", {0, -100});
    rig.field->contentType = InputField::ContentType::IntegerNumber;
    rig.field->characterLimit = 4;
    std::vector<std::string> ended;
    rig.field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    // Typing goes to the focused field, and nothing has been clicked yet, so the text is refused
    // and the reason is logged.
    EXPECT_FALSE(UI::TypeText("12"));
    EXPECT_TRUE(Logged("no input field has focus"));
    EXPECT_TRUE(UI::Click("Canvas/Amount"));
    EXPECT_TRUE(rig.field->isFocused());
    // Traced by character: "-" and "1" are taken, "a" is dropped, "2" is taken, "." is dropped and
    // "3" makes "-123". The second minus is not leading, and "45" would exceed the limit of 4.
    EXPECT_TRUE(UI::TypeText("-1a2.3-45"));
    EXPECT_EQ(rig.field->text(), "-123") << "digits, a leading minus, at most 4 characters";
    // Two backspaces leave "-1", and the 7 makes "-17".
    UI::TypeText("\b\b7");
    EXPECT_EQ(rig.field->text(), "-17");
    Step();
    EXPECT_EQ(rig.label->text, "-17");
    EXPECT_FALSE(rig.placeholder->enabled());

    // Typing through the keyboard path: Return ends the edit.
    Input::AddText("0\n");
    Step();
    EXPECT_EQ(rig.field->text(), "-170");
    EXPECT_FALSE(rig.field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"-170"});

    // Focus moves with a press elsewhere, which ends the edit too.
    UI::Click("Canvas/Amount");
    other.field->contentType = InputField::ContentType::Password;
    UI::Click("Canvas/Name");
    // Leaving the field reports an end even though its text did not change this time.
    EXPECT_EQ(ended.size(), 2u);
    UI::TypeText("pw");
    Step();
    // Only the label is masked; text() still returns what was typed.
    EXPECT_EQ(other.field->text(), "pw");
    EXPECT_EQ(other.label->text, "**");
}

/// An on-screen stick: records what the event system sends it.
class Stick : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    std::vector<std::string> log;
    Vector2 last;
    int pointer = -1;
    void OnPointerDown(PointerEventData* e) override {
        log.push_back("down");
        pointer = e->pointerId;
    }
    void OnPointerUp(PointerEventData*) override { log.push_back("up"); }
    void OnBeginDrag(PointerEventData*) override { log.push_back("begin"); }
    void OnDrag(PointerEventData* e) override {
        // Runs of drag events collapse into one entry, so the expected lists don't depend on how
        // many frames a drag takes. Reading back() needs an earlier entry, which the press has
        // already written.
        if (log.back() != "drag") log.push_back("drag");
        last = e->position;
    }
    void OnEndDrag(PointerEventData*) override { log.push_back("end"); }
};

// Built during static initialisation, so the type and its base are handed over before a test body
// runs.
static Registrar reg([] { Class<Stick, Behaviour>("UiTestStick"); });

TEST_F(UiControls, APressStartedOnAControlKeepsDraggingItAfterThePointerLeaves) {
    Image* pad = MakeImage("Stick", canvas, {-200, 0}, {100, 100});
    auto* stick = pad->gameObject()->AddComponent<Stick>();
    Button* fire = MakeButton("Fire", canvas, {200, 0}, {100, 100});
    int fired = 0;
    fire->onClick.AddListener([&] { ++fired; });
    Step();

    // The mouse: press on the stick, move over the button, release there.
    Mouse({200, 300}, true);
    // The stick covers x 150 to 250, so this move is already outside it; the drag still begins
    // there because the press was on the stick.
    Mouse({260, 300}, true);
    Mouse({600, 310}, true);
    Mouse({600, 310}, false);
    // The release is sent to the stick, pointer up first and then the end of the drag. The button
    // under the pointer never got a press, so it does not fire.
    EXPECT_EQ(stick->log, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_EQ(stick->last, Vector2(600, 310));
    EXPECT_EQ(fired, 0);

    // Two fingers at once: the stick held and dragged off while the button is pressed and released.
    stick->log.clear();
    // The last argument, false, leaves this pointer down, which is why "up" and "end" are absent
    // until the Release below. The drag ends at 150 + 2.5 * 100 = pixel 400, off the stick and
    // short of the button.
    EXPECT_TRUE(UI::Drag("Canvas/Stick", {0.5f, 0.5f}, {2.5f, 0.5f}, false));
    EXPECT_TRUE(UI::Press("Canvas/Fire"));
    EXPECT_TRUE(UI::Release("Canvas/Fire"));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(stick->log, (std::vector<std::string>{"down", "begin", "drag"}));
    EXPECT_NE(stick->pointer, 0);
    EXPECT_TRUE(UI::Release("Canvas/Stick"));
    EXPECT_EQ(stick->log.back(), "end");
    // The pointer was already let go, so there is nothing left to release.
    EXPECT_FALSE(UI::Release("Canvas/Stick"));
}

TEST_F(UiControls, EventTriggerEntriesGetThePointerData) {
    Image* img = MakeImage("Hold", canvas, {0, 0}, {100, 100});
    auto* trigger = img->gameObject()->AddComponent<EventTrigger>();
    Vector2 downAt;
    int ups = 0;
    trigger->Get(EventTriggerType::PointerDown).AddListener([&](PointerEventData* e) {
        downAt = e->position;
    });
    trigger->Get(EventTriggerType::PointerUp).AddListener([&](PointerEventData*) { ++ups; });
    EXPECT_TRUE(UI::Press("Canvas/Hold"));
    // Press aims at the middle of the control, which here is the middle of the screen.
    EXPECT_EQ(downAt, Vector2(400, 300));
    EXPECT_EQ(ups, 0);
    Step(3);  // held across frames
    EXPECT_EQ(ups, 0);
    UI::Release("Canvas/Hold");
    EXPECT_EQ(ups, 1);
}

TEST_F(UiControls, ScrollViewDragsItsContentWithinBoundsAndCancelsButtonPresses) {
    Image* viewImage = MakeImage("Scroll", canvas, {0, 0}, {200, 200});
    auto* scroll = viewImage->gameObject()->AddComponent<ScrollRect>();
    viewImage->gameObject()->AddComponent<Mask>();
    // Content 600 high, hung from the top of a 200-high view, leaves 400 to scroll. Position 1 is
    // the top and 0 the bottom.
    RectTransform* content = MakeRect("Content", viewImage, {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia, and clamped, the content rests where the drag leaves it, so positions can
    // be checked at once.
    scroll->inertia = false;
    Button* row = MakeButton("Row", content, {0, -50}, {200, 60});
    RectTransform* rowRt = row->rectTransform();
    // Measures the row from the content's top: its centre is 50 below, which is 0.75 of the view's
    // height and the very point where the drag below starts.
    rowRt->anchorMin = rowRt->anchorMax = {0.5f, 1};
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);

    // Drag up by 100 pixels, starting on the row: content moves, the row's press is cancelled.
    EXPECT_TRUE(UI::Drag("Canvas/Scroll", {0.5f, 0.75f}, {0.5f, 1.25f}));
    // Half of the 200-high view is 100 pixels, and 1 - 100 / 400 gives the normalised 0.75.
    EXPECT_NEAR(content->anchoredPosition.y, 100.0f, 0.5f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-2f);
    // Clamped at the bottom end.
    UI::Drag("Canvas/Scroll", {0.5f, 0.1f}, {0.5f, 4.0f});
    EXPECT_NEAR(content->anchoredPosition.y, 400.0f, 0.5f);
    // Brings the row back into view, so that a plain click without a drag can be seen to count.
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
    EXPECT_TRUE(UI::Click("Canvas/Scroll/Content/Row"));
    EXPECT_EQ(clicks, 1);
    // The wheel scrolls what is under the mouse: a notch down shows what is further down.
    scroll->scrollSensitivity = 20;
    // The mouse must be over the view for the wheel to reach it. One notch of -1 at sensitivity 20
    // moves the content up by 20.
    Input::SetMouse({400, 300}, 0);
    Input::AddScroll({0, -1});
    Step(2);
    EXPECT_NEAR(content->anchoredPosition.y, 20.0f, 0.5f);
}

TEST_F(UiControls, AnyKeyMouseOrControllerButtonClicksAShownTapToContinueOnce) {
    Button* b = MakeButton("Tap", canvas, {}, {160, 40}, "Tap to continue");
    b->gameObject()->AddComponent<ContinueOnAnyInput>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Step();
    EXPECT_EQ(clicks, 0) << "nothing pressed";
    struct Case {
        KeyCode key;
        const char* what;
    };
    for (const Case& c : {Case{KeyCode::Space, "a key"}, Case{KeyCode::Mouse1, "a mouse button"},
                          Case{KeyCode::GamepadA, "a controller button"}}) {
        clicks = 0;
        b->gameObject()->SetActive(false);  // shown again: a fresh showing
        b->gameObject()->SetActive(true);
        Input::SetKey(c.key, true);
        Step();
        Step();  // held: still one click
        // The key is let go and a frame passes, so the next case starts with nothing held.
        Input::SetKey(c.key, false);
        Step();
        EXPECT_EQ(clicks, 1) << c.what;
    }
    // Hidden or not interactable: presses do nothing.
    clicks = 0;
    // Showing it again makes a click possible once more, leaving interactable as the only thing
    // that blocks the press.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    b->interactable = false;
    Input::SetKey(KeyCode::Return, true);
    Step();
    Input::SetKey(KeyCode::Return, false);
    Step();
    // Restored before hiding, so the second press tests the hidden state alone.
    b->interactable = true;
    b->gameObject()->SetActive(false);
    Input::SetKey(KeyCode::Return, true);
    Step();
    Input::SetKey(KeyCode::Return, false);
    Step();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
