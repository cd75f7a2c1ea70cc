#pragma once
// Which of the catalog's providers answers with the user's own key.

#include "model/provider_catalog.h"

#include <optional>

// The name of the selected provider when it is not the hosted service; none otherwise.
std::optional<QString> ownKeyProviderName(const CloudProviderCatalogSnapshot& catalog);
