// The marketplace's cache in the data folder: a file for each asset in "Assets", and their index in "Cache".
// A file that can't be read or written is logged and skipped.
#pragma once

#include "social/marketplace/Records.h"

namespace Dervanto::marketplace {

// Empty when there is none.
AssetCache LoadIndex();
bool SaveIndex(const AssetCache& index);

// In the index's order, without those whose files are missing.
AssetList LoadAssets(const AssetCache& index);
enum class ExistingFile { Keep, Replace };
bool SaveAsset(const OpenSeaAsset& asset, ExistingFile existing);

// Moves the assets of an earlier version's single file into the cache. That file is deleted only when all of
// them are safe, and is set aside under another name when it can't be read.
void MigrateEarlierStore();

}  // namespace Dervanto::marketplace
