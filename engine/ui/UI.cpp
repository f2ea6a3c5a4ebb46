/*
 * Drives the UI from scripts by resolving an object path to a control and feeding pointer states
 * to UiSystem at its place on screen. Click, Press and Drag share one gate, Target, which checks
 * the control, hit-tests the point and logs why an action is refused. Press and Drag hold a
 * virtual pointer under the path exactly as passed in, and Release looks it up by the same string.
 * Layout runs before positions are read and again between pointer steps, since handlers may move
 * things.
 */
#include "engine/ui/UI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UiEvents.h"
#include "engine/ui/detail/UiSystem.h"

namespace engine {

using detail::UiSystem;

namespace {

/// The object at a path, inactive ones included, across every loaded scene. On failure `why` says
/// how far the path got.
GameObject* FindByPath(std::string_view path, std::string& why) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Canvas/Panel/OK" splits into the root "Canvas" and the rest "Panel/OK". Without a slash the
    // whole path is the root name and the rest stays empty, which selects the root itself.
    size_t slash = path.find('/');
    std::string rootName(path.substr(0, slash));
    std::string rest = slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
    GameObject* inactiveMatch = nullptr;
    GameObject* someRoot = nullptr;
    for (const Scene& scene : SceneManager::GetLoadedScenes()) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (root->name != rootName || root->destroyPending()) continue;
            // Only the first root with this name is kept, for the error text below. The search
            // itself goes on, as several roots may share the name.
            someRoot = someRoot ? someRoot : root;
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (!t) continue;
            // An active match wins at once, while an inactive one is only remembered. With the
            // same path in two loaded scenes, the shown object is found even if the hidden one
            // comes first.
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
            if (!inactiveMatch) inactiveMatch = t->gameObject();
        }
    }
    if (inactiveMatch) return inactiveMatch;
    if (!someRoot) {
        why = fmt::format("no object named \"{}\" at the top of any loaded scene", rootName);
        return nullptr;
    }
    // Walk as far as the path goes to name the missing step.
    Transform* at = someRoot->transform();
    // If "Canvas/Panel/OK" fails because Panel has no OK, done has grown to "Canvas/Panel" by
    // then, and the message lists Panel's children.
    std::string done = rootName;
    std::string_view remaining = rest;
    while (!remaining.empty()) {
        size_t s = remaining.find('/');
        std::string step(remaining.substr(0, s));
        Transform* next = at->Find(step);
        if (!next) {
            std::string children;
            for (Transform* c : at->children())
                children += (children.empty() ? "" : ", ") + c->gameObject()->name;
            why = fmt::format("\"{}\" has no child \"{}\" (its children: {})", done, step,
                              children.empty() ? "none" : children);
            return nullptr;
        }
        at = next;
        done += "/" + step;
        remaining = s == std::string_view::npos ? std::string_view() : remaining.substr(s + 1);
    }
    // Reached when each single step resolves although no lookup of the whole remainder did.
    why = "no object at that path";
    return nullptr;
}

std::string InactiveReason(GameObject* go) {
    // Walks upwards from the object, so the nearest inactive object is the one named, starting
    // with the object itself.
    for (Transform* t = go->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) {
            if (t == go->transform()) return "it is inactive";
            return fmt::format("\"{}\" above it is inactive", t->gameObject()->path());
        }
    return "it is inactive";
}

// Only Drag changes the check in Target, by also accepting a drag handler. Click and Press accept
// the same controls.
enum class Need { Click, Press, Drag };

/// Finds and checks a control for a scripted pointer action at `where` (fractions of its rect).
/// Returns the object and the screen point, or logs why not.
GameObject* Target(const char* action, std::string_view path, Vector2 where, Need need, Vector2& screen) {
    UiSystem* ui = UiSystem::Get();
    if (!ui) {
        Log::Error("{}(\"{}\"): no engine with a UI is running", action, path);
        return nullptr;
    }
    std::string why;
    GameObject* go = FindByPath(path, why);
    if (!go) {
        Log::Error("{}(\"{}\"): the path does not exist: {}", action, path, why);
        return nullptr;
    }
    if (!go->activeInHierarchy()) {
        Log::Error("{}(\"{}\"): the control is not shown: {}", action, path, InactiveReason(go));
        return nullptr;
    }
    // Brings the nodes up to date first, so the rect and the hit test below reflect changes made
    // since the last layout.
    ui->Layout();
    const detail::UiNode* node = ui->NodeOf(go);
    if (!node) {
        Log::Error("{}(\"{}\"): the object is not on an active, enabled canvas", action, path);
        return nullptr;
    }
    if (auto* s = go->GetComponent<Selectable>()) {
        if (!s->enabled()) {
            Log::Error("{}(\"{}\"): the control is not interactable: its {} is disabled", action, path,
                       s->type()->name);
            return nullptr;
        }
        // When the control's own flag is on and it still is not interactable, the cause lies above
        // it, hence the CanvasGroup hint.
        if (!s->IsInteractable()) {
            Log::Error("{}(\"{}\"): the control is not interactable{}", action, path,
                       s->interactable ? " (a CanvasGroup above it has interactable off)" : "");
            return nullptr;
        }
    }
    // The fractions pick a local point, which the node's map turns into screen pixels. With rect.x
    // = -50, a width of 200 and where.x = 0.25, local x is 0.
    screen = node->world.Apply(
        {node->rect.x + node->rect.width * where.x, node->rect.y + node->rect.height * where.y});
    GameObject* hit = ui->Raycast(screen);
    // The raycast may return a child, such as a button's label. What counts is that the handler
    // found for the hit object is this very control.
    auto takes = [&](GameObject* h) {
        if (detail::GetEventHandler<IPointerDownHandler>(h) == go ||
            detail::GetEventHandler<IPointerClickHandler>(h) == go)
            return true;
        return need == Need::Drag && detail::GetEventHandler<IDragHandler>(h) == go;
    };
    if (!hit) {
        Log::Error(
            "{}(\"{}\"): nothing takes the pointer at ({:.0f}, {:.0f}): the control has no raycast target "
            "there, "
            "or it is clipped by a mask or off screen",
            action, path, screen.x, screen.y);
        return nullptr;
    }
    if (!takes(hit)) {
        // A hit inside the control's own subtree means it is reachable but has no suitable
        // handler. A hit elsewhere means something lies on top.
        if (hit == go || hit->transform()->IsChildOf(go->transform()))
            Log::Error("{}(\"{}\"): the control does not respond to pointers (no press or click handler)",
                       action, path);
        else
            Log::Error("{}(\"{}\"): the control is covered by \"{}\" at ({:.0f}, {:.0f})", action, path,
                       hit->path(), screen.x, screen.y);
        return nullptr;
    }
    return go;
}

// Click uses this one id for every path and forgets it afterwards, so it needs no entry keyed by
// path.
constexpr int kClickPointer = 999;

}  // namespace

bool UI::Click(std::string_view path) {
    Vector2 at;
    if (!Target("UI::Click", path, {0.5f, 0.5f}, Need::Click, at)) return false;
    UiSystem* ui = UiSystem::Get();
    detail::PointerState& p = ui->Pointer(kClickPointer);
    p.virtualPointer = true;
    p.started = false;
    ui->ProcessPointer(p, at, true);
    // Press handlers may have moved or hidden things, so the layout is refreshed before the
    // pointer goes up.
    ui->Layout();
    ui->ProcessPointer(p, at, false);
    ui->ForgetPointer(kClickPointer);  // a click leaves no pointer over the UI
    return true;
}

bool UI::Press(std::string_view path) {
    Vector2 at;
    if (!Target("UI::Press", path, {0.5f, 0.5f}, Need::Press, at)) return false;
    UiSystem* ui = UiSystem::Get();
    std::string key(path);
    // The path may still be held from an earlier Press or Drag. That pointer goes up at its last
    // position first, so the control does not get a second press without a release between them.
    if (int old = ui->VirtualPointerFor(key, false); old >= 0) {
        ui->ProcessPointer(ui->Pointer(old), ui->Pointer(old).data->position, false);
        ui->DropVirtualPointer(key);
    }
    detail::PointerState& p = ui->Pointer(ui->VirtualPointerFor(key, true));
    ui->ProcessPointer(p, at, true);
    return true;
}

bool UI::Release(std::string_view path) {
    UiSystem* ui = UiSystem::Get();
    if (!ui) {
        Log::Error("UI::Release(\"{}\"): no engine with a UI is running", path);
        return false;
    }
    std::string key(path);
    int id = ui->VirtualPointerFor(key, false);
    if (id < 0) {
        Log::Error(
            "UI::Release(\"{}\"): it is not held (hold it with UI::Press or UI::Drag(..., release = false))",
            path);
        return false;
    }
    ui->Layout();
    detail::PointerState& p = ui->Pointer(id);
    // Lets go where the pointer last was, not at the control's centre. This matters after a Drag
    // that ended somewhere else.
    ui->ProcessPointer(p, p.data->position, false);
    ui->DropVirtualPointer(key);
    return true;
}

bool UI::Drag(std::string_view path, Vector2 from, Vector2 to, bool release, int steps) {
    Vector2 start;
    GameObject* go = Target("UI::Drag", path, from, Need::Drag, start);
    if (!go) return false;
    UiSystem* ui = UiSystem::Get();
    std::string key(path);
    if (int old = ui->VirtualPointerFor(key, false); old >= 0) {
        ui->ProcessPointer(ui->Pointer(old), ui->Pointer(old).data->position, false);
        ui->DropVirtualPointer(key);
    }
    // The end point is in the control's rect as it was at the press (the control may move while dragged).
    const detail::UiNode* node = ui->NodeOf(go);
    detail::Affine2 world = node->world;
    Rect rect = node->rect;
    // Fractions beyond 0..1 extrapolate. With rect.x = -50, a width of 100 and to.x = 1.5, local x
    // is 100, half a width past the right edge.
    Vector2 end = world.Apply({rect.x + rect.width * to.x, rect.y + rect.height * to.y});
    int id = ui->VirtualPointerFor(key, true);
    ui->ProcessPointer(ui->Pointer(id), start, true);
    // Zero or negative counts become one move, which also keeps the division below valid. With 4
    // steps the pointer goes to 0.25, 0.5, 0.75 and 1 of the way, so the last move lands on the
    // end point.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        ui->Layout();
        ui->ProcessPointer(ui->Pointer(id), Vector2::Lerp(start, end, static_cast<float>(i) / steps), true);
    }
    // Without release the pointer stays down under this path until Release, or until a new Press
    // or Drag on it.
    if (release) {
        ui->Layout();
        ui->ProcessPointer(ui->Pointer(id), end, false);
        ui->DropVirtualPointer(key);
    }
    return true;
}

bool UI::TypeText(std::string_view text) {
    UiSystem* ui = UiSystem::Get();
    if (!ui) {
        Log::Error("UI::TypeText: no engine with a UI is running");
        return false;
    }
    GameObject* go = ui->selected();
    InputField* field = go ? go->GetComponent<InputField>() : nullptr;
    // Being selected is not enough: the selected object needs an InputField that reports focus
    // itself.
    if (!field || !field->isFocused()) {
        Log::Error("UI::TypeText(\"{}\"): no input field has focus (click one first{})", text,
                   go ? fmt::format("; \"{}\" has it", go->path()) : std::string());
        return false;
    }
    field->ProcessTyping(text);
    return true;
}

std::vector<UI::ButtonInfo> UI::ActiveButtons() {
    std::vector<ButtonInfo> out;
    UiSystem* ui = UiSystem::Get();
    if (!ui) return out;
    ui->Layout();
    for (int li : ui->layerOrderView())
        for (int idx : ui->layerNodes(li)) {
            GameObject* go = ui->nodes()[idx].go;
            auto* b = go->GetComponent<Button>();
            // Disabled or non-interactable buttons are left out, but a covered one is still
            // listed, as no hit test is made here.
            if (!b || !b->isActiveAndEnabled() || !b->IsInteractable()) continue;
            Text* t = go->GetComponentInChildren<Text>();
            out.push_back({go->path(), t ? t->plainText() : std::string()});
        }
    return out;
}

void UI::Refresh() {
    // Does nothing when no UI system is running.
    if (UiSystem* ui = UiSystem::Get()) ui->Layout();
}

}  // namespace engine
