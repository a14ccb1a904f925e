// Reusable copies of one template. A copy counts as free while it is inactive; its user switches it on and
// off.
#pragma once

#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"

namespace Dervanto {

class ObjectPooler : public Component {
 public:
  // The pooler created last, or none.
  static ObjectPooler* SharedInstance();

  Template objectToPool;
  int amountToPool = 0;
  Handle<Object> parent;
  bool parentNewObjects = false;  // When false, the copies go at the top of the tree.
  bool shouldExpand = true;

  // None when every copy is in use and the pool may not grow.
  Object* GetPooledObject();

 private:
  void OnCreate() override;
  void Start() override;
  Object& AddCopy();

  std::vector<Handle<Object>> pooledObjects;
};

}  // namespace Dervanto
