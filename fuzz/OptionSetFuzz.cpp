// An option set (".opt") as any bytes, read as the load command reads it.
// Each section either reads, or is refused with its message and changes
// nothing, naming the set and saying why; a profile name that reads is a plain name whose profile lies in
// the PairProfiles folder; and what was read, written back and read again,
// is the same.

#include "fuzz/FuzzSupport.h"
#include "platform/TextEncoding.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "settings/OptionSetFile.h"

#include <cstdint>
#include <string_view>

using fuzz::Require;

namespace {

struct TSettings {
    CSettingsStore m_store{fuzz::ScratchFolder() / "Settings.ini"};
    CGameSettings m_game{m_store, 1};
    CGuiSettings m_gui{m_store, TScreenMetrics{1280, 1024, 1280, 994}, fuzz::ScratchFolder()};
};

// Built once and never destroyed: the settings save themselves when they
// are, which the fuzzing has no use for.
TSettings& Settings()
{
    static TSettings* settings = new TSettings;
    return *settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = fuzz::ScratchFolder() / "set.opt";
    fuzz::WriteFile(file, bytes);
    TSettings& settings = Settings();
    const CPairProfileFiles profiles(fuzz::ScratchFolder());

    // The two sections as a set holds them.
    auto section = [&settings](bool game) {
        const std::string text = COptionSetFile::mText(settings.m_game, settings.m_gui);
        const std::size_t gui = text.find("#START GUI SECTION");
        return game ? text.substr(0, gui) : text.substr(gui);
    };
    const std::string gameBefore = section(true);
    const std::string guiBefore = section(false);
    // A refusal names the set and says why, in text a message box shows
    // (well-formed UTF-8, whatever bytes the set holds).
    const auto saysWhy = [&file](const std::string& message) {
        return message.find("\n" + file.string() + ": ") != std::string::npos &&
               CUt::mUtf8OrWindows1252(message) == message;
    };
    const TProfileFileResult game = settings.m_game.mReadOptionsFile(file);
    Require(game.m_ok == game.m_message.empty());
    Require(game.m_ok || saysWhy(game.m_message));
    if (game.m_ok) {
        for (const std::string& name : {settings.m_game.m_nsProfileName, settings.m_game.m_ewProfileName}) {
            const auto path = profiles.mProfilePath(name);
            Require(path && path->parent_path() == profiles.mFolder());
        }
    } else {
        Require(section(true) == gameBefore);
    }
    const TProfileFileResult gui = settings.m_gui.mReadOptionsFile(file);
    Require(gui.m_ok == gui.m_message.empty());
    Require(gui.m_ok || saysWhy(gui.m_message));
    if (!gui.m_ok)
        Require(section(false) == guiBefore);

    // The settings now, written and read again, stay as they are.
    const std::string now = COptionSetFile::mText(settings.m_game, settings.m_gui);
    const std::filesystem::path copy = fuzz::ScratchFolder() / "copy.opt";
    fuzz::WriteFile(copy, now);
    Require(settings.m_game.mReadOptionsFile(copy).m_ok);
    Require(settings.m_gui.mReadOptionsFile(copy).m_ok);
    Require(COptionSetFile::mText(settings.m_game, settings.m_gui) == now);
    return 0;
}
