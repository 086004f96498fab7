/*
 * Turns a record name into a new record by calling the maker registered for it, and registers the
 * game's settings class under the name that GameSettingsAccess::Receive asks for.
 */
#include "GameSetup/HXCore/ServerObjectFactory.h"

#include "GameSetup/HXCore/GameSettings.h"

std::unique_ptr<ServerObject> ServerObjectFactory::Create(std::string_view name) const {
    const auto maker = makers_.find(name);
    return maker != makers_.end() ? maker->second() : nullptr;
}

void ProjectServerInterface::RegisterServerObjects(ServerObjectFactory& factory) {
    factory.RegisterType<ProjectGameSettings>("game");
}
