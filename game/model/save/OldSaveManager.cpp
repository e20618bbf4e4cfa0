/*
 * Ties the old record's virtual JSON calls to the shared templates, which walk its `Fields` list
 * for reading and writing alike.
 */
#include "game/model/save/OldSaveManager.h"

#include "game/model/save/StoredForm.h"

namespace tamzo::Legacy {

Engine::Json OldSaveManager::Save::ToJson(const tamzo::Save::JsonSerializerSettings& settings) const
{
    return tamzo::Save::ToJson(*this, settings);
}

void OldSaveManager::Save::FromJson(
    const Engine::Json& json, const tamzo::Save::JsonSerializerSettings& settings)
{
    tamzo::Save::FromJson(json, *this, settings);
}

} // namespace tamzo::Legacy
