/*
 * Keeps a list of sizes parallel to the list of boxes, matched by index alone. Reordering the
 * boxes between copying and writing back therefore gives sizes to other colliders.
 */
#include "game/core/behaviours/BoxColliderSizeCopier.h"

#include "engine/core/Reflect.h"

namespace game {

void BoxColliderSizeCopier::CopySizes() {
    sizesArray.clear();
    // An empty slot still adds a zero size, which keeps the later indices aligned.
    for (auto& b : boxes) sizesArray.push_back(b ? b->size : Vector3());
}

void BoxColliderSizeCopier::PastSizer() {
    // Stops at the shorter list, so boxes added after the copy keep their size.
    for (size_t i = 0; i < boxes.size() && i < sizesArray.size(); ++i)
        if (auto* b = boxes[i].get()) b->size = sizesArray[i];
}

void BoxColliderSizeCopier::ClearLists() {
    boxes.clear();
    sizesArray.clear();
}

static Registrar reg([] {
    Class<BoxColliderSizeCopier, Behaviour>("BoxColliderSizeCopier")
        .Field("boxes", &BoxColliderSizeCopier::boxes)
        .Field("sizesArray", &BoxColliderSizeCopier::sizesArray)
        .Method("CopySizes", &BoxColliderSizeCopier::CopySizes)
        .Method("PastSizer", &BoxColliderSizeCopier::PastSizer)
        .Method("ClearLists", &BoxColliderSizeCopier::ClearLists);
});

}  // namespace game
