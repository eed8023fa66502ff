/*
 * Provides the save root's JSON description, which the header only declares.
 */
#include "Game/Save/BrovanGamePersistentModel.h"

BROVAN_JSON_DESCRIPTION(Tamsel::Brovan::Game::BrovanGamePersistentModel);
