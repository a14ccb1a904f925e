/*
 * Makes the copies up front, switched off, and hands out the first inactive one, adding another
 * when none is left and growth is allowed.
 */
#include "framework/ui/ObjectPooler.h"
#include "framework/core/Single.h"

namespace Dervanto {

ObjectPooler* ObjectPooler::SharedInstance() { return Single<ObjectPooler>::Get(); }

void ObjectPooler::OnCreate() { Single<ObjectPooler>::Replace(*this); }

void ObjectPooler::Start() {
  for (int i = 0; i < amountToPool; ++i) AddCopy();
}

Object* ObjectPooler::GetPooledObject() {
  for (const Handle<Object>& copy : pooledObjects) {
    // The copy comes back inactive; until its user activates it, the next call returns the same
    // one.
    if (copy && !copy->IsActiveInTree()) return copy.Get();
  }
  return shouldExpand ? &AddCopy() : nullptr;
}

Object& ObjectPooler::AddCopy() {
  Object& copy = objectToPool.Instantiate(parentNewObjects && parent ? *parent : Root());
  copy.SetActive(false);
  pooledObjects.push_back(copy);
  return copy;
}

}  // namespace Dervanto
