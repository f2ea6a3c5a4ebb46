/*
 * Keeps the enabled volumes in a shared list and picks the one in effect from it. The destructor
 * also removes the volume, so no deleted pointer stays listed.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/core/Reflect.h"
#include "engine/render/detail/RenderLists.h"

namespace engine {

PostProcessVolume::~PostProcessVolume() { detail::ListRemove(detail::Lists().volumes, this, listed_); }
void PostProcessVolume::OnEnable() { detail::ListAdd(detail::Lists().volumes, this, listed_); }
void PostProcessVolume::OnDisable() { detail::ListRemove(detail::Lists().volumes, this, listed_); }

PostProcessVolume* PostProcessVolume::Current() {
    PostProcessVolume* best = nullptr;
    // The strict comparison lets the earlier-listed volume win a tie: priorities 1, 5, 5 pick the
    // second. Weight only has to be above zero; it does not affect the ranking.
    for (PostProcessVolume* v : detail::Lists().volumes)
        if (v->isGlobal && v->profile && v->weight > 0.0f && (!best || v->priority > best->priority))
            best = v;
    return best;
}

static Registrar reg([] {
    Class<PostProcessVolume, Behaviour>("PostProcessVolume")
        .Field("profile", &PostProcessVolume::profile)
        .Field("sharedProfile", &PostProcessVolume::profile)
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("priority", &PostProcessVolume::priority)
        .Field("weight", &PostProcessVolume::weight);
});

}  // namespace engine
