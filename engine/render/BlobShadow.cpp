/*
 * Keeps each enabled blob shadow in a shared render list and registers its settings, but not its
 * per-frame ground result, by name.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Reflect.h"
#include "engine/render/detail/RenderLists.h"

namespace engine {

// Removal is repeated on destruction so that the list keeps no pointer to a dead object.
BlobShadow::~BlobShadow() { detail::ListRemove(detail::Lists().blobShadows, this, listed_); }
void BlobShadow::OnEnable() { detail::ListAdd(detail::Lists().blobShadows, this, listed_); }
void BlobShadow::OnDisable() { detail::ListRemove(detail::Lists().blobShadows, this, listed_); }

static Registrar reg([] {
    Class<BlobShadow, Behaviour>("BlobShadow")
        .Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("maxDistance", &BlobShadow::maxDistance)
        .Field("offset", &BlobShadow::offset)
        .Field("groundMask", &BlobShadow::groundMask);
});

}  // namespace engine
