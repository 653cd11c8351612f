/*
 * Resolves a name within the owner's tree, where an empty name means the owner's own object. A
 * failed search leaves the handle empty, so the next call searches again.
 */
#include "core/Cached.h"

#include "core/KavoUtils.h"

#include <stdexcept>

namespace larkspur
{

GameObject* CachedObject::FindObject() const
{
    if (!mObject)
        mObject =
            mName.empty() ? &mOwner->Object() : KavoUtils::FindGameObjectByNameInAllChildren(mOwner->Object(), mName);
    return mObject.Get();
}

GameObject& CachedObject::RequireObject() const
{
    GameObject* object = FindObject();
    if (!object)
        throw std::logic_error(fmt::format("\"{}\" holds no object \"{}\"", mOwner->Object().Path(), mName));
    return *object;
}

} // namespace larkspur
