// Named 64-bit counters that never go negative. The coin balance is the item "coin".
//
// An empty item name throws std::invalid_argument, a negative amount std::out_of_range, and a removal larger
// than the count std::logic_error; each leaves the inventory unchanged. Unless it is made silently, a change
// raises EngineNotifications::ResourceChanged once the new count is in place.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Dervanto {

class Inventory {
 public:
  using Counts = std::map<std::string, std::int64_t>;
  using Costs = std::vector<std::pair<std::string, std::int64_t>>;

  Inventory();

  // A count stops at the 64-bit limit.
  void Add(const std::string& itemName, std::int64_t amount);
  void AddSilently(const std::string& itemName, std::int64_t amount);
  // The event's change is the new value itself.
  void SetValue(const std::string& itemName, std::int64_t amount);
  void SetValueSilently(const std::string& itemName, std::int64_t amount);
  // An item that reaches 0 is deleted, and its event's change is 0.
  void Remove(const std::string& itemName, std::int64_t amount);
  void RemoveSilently(const std::string& itemName, std::int64_t amount);

  std::int64_t GetCount(const std::string& itemName) const;
  bool CheckInventory(const Costs& costs) const;
  // All or nothing; false when the costs are not covered.
  bool DeductInventory(const Costs& costs);

  const std::string& GetName() const { return _name; }
  const std::string& UniqueIdentifier() const { return _name; }
  std::vector<std::string> GetAllItems() const;
  const Counts& GetInventoryList() const { return _inventory; }
  const Counts& Items() const { return _inventory; }

  Counts GetBlobDataToSave() const { return _inventory; }
  void RestoreFromBlobData(const Counts& table);

 private:
  std::string _name;
  Counts _inventory;
};

}  // namespace Dervanto
