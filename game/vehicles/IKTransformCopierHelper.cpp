/*
 * Copies the right and left hand and foot targets of one TwoWheelerHandReferences onto another in
 * a single call. It is registered as a method so that it can be invoked through reflection;
 * nothing here runs it by itself.
 */
#include "game/vehicles/IKTransformCopierHelper.h"

#include "engine/core/Reflect.h"
#include "game/vehicles/TwoWheelerHandReferences.h"

namespace game {

void IKTransformCopierHelper::CopyValueFromOneObjectToOther() {
    TwoWheelerHandReferences* from = copyValuesFromObject.get();
    TwoWheelerHandReferences* to = pasteValuesToObject.get();
    if (!Check(from != nullptr && to != nullptr, this,
               "IKTransformCopierHelper needs both hand reference sets"))
        return;
    // Local values are copied, so each target keeps its place relative to its own parent wherever
    // the two vehicles stand. Scale is left alone, and a pair with either end missing is skipped
    // without stopping the rest.
    auto copy = [](Transform* source, Transform* target) {
        if (!source || !target) return;
        target->SetLocalPosition(source->localPosition());
        target->SetLocalRotation(source->localRotation());
    };
    copy(from->rightHandPos.get(), to->rightHandPos.get());
    copy(from->leftHandPos.get(), to->leftHandPos.get());
    copy(from->rightFootPos.get(), to->rightFootPos.get());
    copy(from->leftFootPos.get(), to->leftFootPos.get());
}

static Registrar reg([] {
    using C = IKTransformCopierHelper;
    Class<C, Behaviour>("IKTransformCopierHelper")
        .Field("copyValuesFromObject", &C::copyValuesFromObject)
        .Field("pasteValuesToObject", &C::pasteValuesToObject)
        .Method("CopyValueFromOneObjectToOther", &C::CopyValueFromOneObjectToOther);
});

}  // namespace game
