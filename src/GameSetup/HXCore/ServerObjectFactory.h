#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "GameSetup/HXCore/ServerObject.h"

// The record classes the framework's server may name, each registered by the game under one name. A name the
// server sends that nobody registered makes nothing: the server chooses among the game's classes, never a
// class of its own.
class ServerObjectFactory {
public:
    using Maker = std::unique_ptr<ServerObject> (*)();

    // A name already registered keeps its first class; returns whether this one was taken.
    template <class T>
        requires std::derived_from<T, ServerObject> && std::default_initializable<T>
    bool RegisterType(std::string name) {
        return makers_.emplace(std::move(name), [] { return std::unique_ptr<ServerObject>(new T()); }).second;
    }
    // A new record of the class registered under the name; nullptr for an unknown name.
    std::unique_ptr<ServerObject> Create(std::string_view name) const;
    bool IsRegistered(std::string_view name) const { return makers_.find(name) != makers_.end(); }

private:
    std::map<std::string, Maker, std::less<>> makers_;
};

// The game's side of the framework's server connection.
class ProjectServerInterface {
public:
    // "game": the game's remote settings.
    static void RegisterServerObjects(ServerObjectFactory& factory);
};
