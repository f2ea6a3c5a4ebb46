#pragma once
// Engine-private: the UI's per-frame work. Lays the canvases out into a flat list of nodes in draw
// order (with screen transforms, clip rects and canvas-group state), hit-tests it, runs the pointer
// event state machine for each finger, and draws it through ImGui when a window exists.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/detail/Affine2.h"
#include "engine/ui/detail/UiPlatform.h"

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
class UIBehaviour;
}  // namespace engine

namespace engine::detail {

/// One laid-out UI object. The pointers are valid while `handle` still resolves (events between layout
/// passes may destroy objects).
struct UiNode {
    RectTransform* rt = nullptr;
    GameObject* go = nullptr;
    Graphic* graphic = nullptr;  ///< the object's first enabled graphic
    ObjectHandle handle;         ///< of the graphic (else the object)
    Affine2 world;               ///< local rect space to screen pixels
    Affine2 inverse;
    bool invertible = false;
    Rect rect;                   ///< local
    int clip = -1;               ///< index into clips, -1: unclipped
    float alpha = 1.0f;          ///< canvas groups' alpha
    bool blocksRaycasts = true;  ///< canvas groups' blocksRaycasts
    bool hideGraphic = false;    ///< a mask that does not show its graphic
};

struct UiLayer {
    int order = 0;
    std::vector<int> nodes;  ///< draw order
};

struct PointerState {
    std::unique_ptr<PointerEventData> data;
    bool pressed = false;
    bool started = false;         ///< has a position
    bool hoversWhenUp = false;    ///< the mouse: enter/exit while no button is down
    bool virtualPointer = false;  ///< held by UI::Press / UI::Drag
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> lastPress;
};

class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    /// The running engine's UI; null when no engine (or no UI module) exists.
    static UiSystem* Get();

    /// Lays every canvas out and rebuilds the node list.
    void Layout();
    /// One frame of input against the last layout (what the player saw): real pointers, typing; then
    /// scroll inertia and control tints.
    void FrameInput();
    /// Draws the node list with ImGui (in the render's GUI pass).
    void Draw();

    // ---- hit-testing ----
    GameObject* Raycast(Vector2 screen) const;
    void RaycastAll(Vector2 screen, std::vector<GameObject*>& out) const;
    bool IsPointerOver(int pointerId) const;

    // ---- pointers ----
    PointerState& Pointer(int id);
    /// Feeds one pointer sample through enter/exit, press, release and drag.
    void ProcessPointer(PointerState& p, Vector2 position, bool pressed, Vector2 scroll = {});
    /// A pointer id for a path held by UI::Press (made on first use).
    int VirtualPointerFor(const std::string& path, bool create);
    void DropVirtualPointer(const std::string& path);
    void ForgetPointer(int id) { pointers_.erase(id); }

    // ---- focus ----
    GameObject* selected() const { return selected_.get(); }
    void SetSelected(GameObject* go);

    const std::vector<UiNode>& nodes() const { return nodes_; }
    const std::vector<Rect>& clips() const { return clips_; }
    /// Layer indices from the bottom (drawn first) to the top.
    const std::vector<int>& layerOrderView() const { return layerOrder_; }
    /// A layer's nodes in draw order.
    const std::vector<int>& layerNodes(int layer) const { return layers_[layer].nodes; }
    /// The node of an object laid out in the last pass; null when it was not (inactive, outside a canvas).
    const UiNode* NodeOf(const GameObject* go) const;
    int dragThreshold() const;

private:
    std::vector<UiNode> nodes_;
    std::vector<Rect> clips_;
    std::vector<UiLayer> layers_;
    std::vector<int> layerOrder_;  ///< layers_ indices, bottom to top
    std::map<int, PointerState> pointers_;
    std::map<std::string, int> virtualPointers_;
    int nextVirtual_ = 1000;
    Ref<GameObject> selected_;
    bool inSelect_ = false;
    std::vector<Canvas*> canvases_;
    std::vector<PointerSample> samples_;
    std::vector<UIBehaviour*> scratch_;

    struct Walk {
        float alpha = 1.0f;
        bool blocks = true;
        int clip = -1;
        int layer = 0;
    };
    void Visit(RectTransform* rt, const Rect& parentRect, const Affine2& parentWorld, Walk w);
    void VisitChildren(RectTransform* rt, const Rect& rect, const Affine2& world, const Walk& w);
    void AddNode(RectTransform* rt, const Rect& rect, const Affine2& world, Walk& w);
    bool Hittable(const UiNode& n, Vector2 screen) const;
    RectTransform* RectOf(GameObject* go);

    void Press(PointerState& p, GameObject* hit);
    void Release(PointerState& p, GameObject* hit);
    void DragStep(PointerState& p);
    void EnterExit(PointerState& p, GameObject* newEnter);
    void ReadKeyboard();
};

}  // namespace engine::detail
