/*
 * Keeps enabled renderers in a shared list, resolves which material each one draws with, and
 * registers the "material" field. A renderer may hold a shared material and its own copy; the own
 * copy wins wherever both exist. Each renderer remembers its slot in the list, which makes removal
 * constant-time at the price of list order.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/CustomField.h"
#include "engine/render/detail/RenderLists.h"

namespace engine {

// Uses the reflected type when the object has one and falls back to dynamic_cast otherwise.
bool detail::IsTrailRenderer(const Renderer* r) {
    const TypeInfo* t = r->type();
    return t ? t->IsA(&TypeOf<TrailRenderer>()) : dynamic_cast<const TrailRenderer*>(r) != nullptr;
}

// Reaches the protected members of Renderer for the list upkeep and for the field callbacks below,
// which are not members themselves.
struct RendererAccess {
    static void Add(Renderer* r) {
        if (r->listed_) return;
        auto& lists = detail::Lists();
        r->listIndex_ = static_cast<int>(lists.renderers.size());
        lists.renderers.push_back(r);
        r->listed_ = true;
        if (detail::IsTrailRenderer(r)) lists.trailOrderChanged = true;
    }
    static void Remove(Renderer* r) {
        if (!r->listed_) return;
        auto& lists = detail::Lists();
        auto& list = lists.renderers;
        const int i = r->listIndex_;
        // The slot is used only if it really holds this renderer, so a stale index cannot evict
        // another one.
        if (i >= 0 && i < static_cast<int>(list.size()) && list[i] == r) {
            if (detail::IsTrailRenderer(r) || detail::IsTrailRenderer(list.back()))
                lists.trailOrderChanged = true;
            // The last entry fills the gap: removing B from [A, B, C, D] leaves [A, D, C], and D's
            // index becomes 1. The move can reorder trails, hence the flag above when either entry
            // is a trail. If `r` is itself last, the index written here is reset to -1 below.
            list[i] = list.back();
            RendererIndex(list[i]) = i;
            list.pop_back();
        }
        r->listed_ = false;
        r->listIndex_ = -1;
    }
    static int& RendererIndex(Renderer* r) { return r->listIndex_; }
    static Ref<Material>& Shared(Renderer& r) { return r.sharedMaterial_; }
    static std::unique_ptr<Material>& Own(Renderer& r) { return r.ownMaterial_; }
};

Renderer::~Renderer() { RendererAccess::Remove(this); }

void Renderer::OnEnable() { RendererAccess::Add(this); }

void Renderer::OnDisable() {
    RendererAccess::Remove(this);
    // A renderer switched off is seen by no camera; say so now unless its object is going away.
    if (visible_) {
        // Cleared before the notification, so a handler asking isVisible() already gets false.
        visible_ = false;
        if (gameObject() && !gameObject()->destroyPending()) detail::NotifyVisibility(this, false);
    }
}

Material* Renderer::sharedMaterial() const {
    return ownMaterial_ ? ownMaterial_.get() : sharedMaterial_.get();
}

// Also drops the renderer's own copy, which would otherwise keep hiding the new shared material.
void Renderer::SetSharedMaterial(Material* m) {
    sharedMaterial_ = m;
    ownMaterial_.reset();
}

// Clones once and returns the same copy from then on, so edits through it don't reach other
// renderers. Later changes to the shared material no longer show here.
Material* Renderer::material() {
    if (!ownMaterial_) {
        if (Material* s = sharedMaterial_.get()) {
            ownMaterial_ = s->Clone();
            ownMaterial_->name = s->name + " (Instance)";
        } else {
            ownMaterial_ = std::make_unique<Material>();
            ownMaterial_->name = "Default (Instance)";
        }
    }
    return ownMaterial_.get();
}

// Null clears both materials. Otherwise the shared one stays set but hidden behind the copy.
void Renderer::SetMaterial(const Material* m) {
    if (!m) {
        ownMaterial_.reset();
        sharedMaterial_ = nullptr;
        return;
    }
    ownMaterial_ = m->Clone();
}

const Material* Renderer::drawnMaterial() const {
    return ownMaterial_ ? ownMaterial_.get() : sharedMaterial_.get();
}

// A zero-sized box at the object's position; renderers with real extent override it.
Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3()); }

static Registrar reg([] {
    Class<Renderer, Behaviour>("Renderer").Field("sortingOrder", &Renderer::sortingOrder);
    // "material": an asset name, or the material's fields written inline.
    detail::AddCustomField<Renderer>(
        "material", "Material",
        [](Renderer& r, const Json& j, ReadContext& c) {
            if (j.is_null()) {
                r.SetSharedMaterial(nullptr);
            } else if (j.is_string()) {
                r.SetSharedMaterial(
                    static_cast<Material*>(c.LoadAsset(j.get<std::string>(), &TypeOf<Material>())));
            } else if (j.is_object()) {
                auto m = std::make_unique<Material>();
                // Works on a copy because `j` is const; "type" is removed so that ReadStruct
                // doesn't meet it as a material field.
                Json fields = j;
                fields.erase("type");
                detail::ReadStruct(m.get(), TypeOf<Material>(), fields, c);
                m->name = r.gameObject() ? r.gameObject()->name + " material" : "inline material";
                RendererAccess::Shared(r) = nullptr;
                RendererAccess::Own(r) = std::move(m);
            } else {
                c.Error(
                    "expected a material asset name or an inline material {\"color\": [r, g, b, a], ...}, "
                    "found " +
                    detail::JsonTypeName(j));
            }
        },
        [](Renderer& dst, const Renderer& src, CloneContext&) {
            RendererAccess::Shared(dst) = RendererAccess::Shared(const_cast<Renderer&>(src));
            const auto& own = RendererAccess::Own(const_cast<Renderer&>(src));
            // The clone gets a separate copy, so editing one renderer's own material leaves the
            // other's alone, while the shared material stays common to both.
            RendererAccess::Own(dst) = own ? own->Clone() : nullptr;
        },
        [](const Renderer& r) {
            const Material* m = r.drawnMaterial();
            return m ? Json(m->name) : Json(nullptr);
        });
});

}  // namespace engine
