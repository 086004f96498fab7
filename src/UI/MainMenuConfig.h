#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Json/JsonFwd.h"

// The main menu's tabs and side buttons by name. Shared by the bottom tabs and both side columns.
enum class MainMenuButtonID : std::int32_t {
    None,
    Shop,
    Journals,
    LetterPowers,
    Explore,
    Customization,
    Play,
    Tasks,
    PiggyBank,
    Vault,
    XPWallet,
    Doveva,
    Deal,
    Event,
};

constexpr auto EnumTable(MainMenuButtonID) {
    using B = MainMenuButtonID;
    return std::to_array<engine::EnumEntry<B>>({{B::None, "None"},
                                                 {B::Shop, "Shop"},
                                                 {B::Journals, "Journals"},
                                                 {B::LetterPowers, "LetterPowers"},
                                                 {B::Explore, "Explore"},
                                                 {B::Customization, "Customization"},
                                                 {B::Play, "Play"},
                                                 {B::Tasks, "Tasks"},
                                                 {B::PiggyBank, "PiggyBank"},
                                                 {B::Vault, "Vault"},
                                                 {B::XPWallet, "XPWallet"},
                                                 {B::Doveva, "Doveva"},
                                                 {B::Deal, "Deal"},
                                                 {B::Event, "Event"}});
}

// The configuration value "mainMenu": the bottom tabs and the side columns' buttons, in order, by their names
// as the configuration writes them ("PiggyBank" and "piggy_bank" name the same button).
struct MainMenuConfig {
    std::vector<std::string> bottom;
    std::vector<std::string> left;
    std::vector<std::string> right;

    // The button a name stands for, compared in lower case with underscores; None for a name of no button.
    static MainMenuButtonID IdOf(const std::string& name);
    // Reads the value as it came. A value that is no object, a list that is no list of texts or an entry that
    // is no text leaves out what it spoils, and the whole value earns one warning; never throws.
    static MainMenuConfig Read(const serial::Json& value);
    // The value the game's configuration holds now; empty without one.
    static MainMenuConfig Current();
};
