// Announce Bids on the desktop back-end, with the spoken bids of the
// program folder's copy replaced by what a careless or hostile hand may
// leave there: every bid's wave file a named pipe (which no one writes) or
// a link to /dev/zero (which never ends). The auction still runs at once:
// North's 1NT (a pipe), South's 2D made through the bidding box (a link to
// /dev/zero) and North's 2H (a pipe) play nothing and ask nothing, while
// the passes, a real wave file, are heard. SDL's disk driver stands in for
// the sound card, so what was played is what it wrote (sounds_played.raw).
// The table with the box once South is to call again: sounds_table.png.
//
//   wx_sounds_smoke <pictures folder> <program folder>
//
// Exits with 1 when the auction did not come back to South, a sound played
// that should not have, or no picture was saved; a reader that waits on the
// pipe never comes back, and the test's time limit fails it.

#include "display/Sounds.h"
#include "platform/audio/WaveFile.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

using smoke::Fail;

constexpr const char* kSmoke = "wx sounds smoke";
// North opens 1NT; South transfers with five hearts.
constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";

// A short tone; no sample of it is silent.
CWaveFile PassTone()
{
    std::vector<std::int16_t> samples;
    for (int i = 0; i < 2205; ++i)
        samples.push_back(static_cast<std::int16_t>(1000 + 8000 * std::sin(i * 0.05)));
    return CWaveFile::mFromSamples(samples, 22050);
}

// The bids' files of the program folder: a named pipe for clubs, hearts and
// notrump, a link to /dev/zero for diamonds and spades; "pass.wav" the
// tone. False when the folder could not be made so.
bool PlantSounds(const std::filesystem::path& program)
{
    const std::filesystem::path bids = program / "Sounds" / "Bids";
    std::error_code code;
    std::filesystem::create_directories(bids, code);
    for (int level = 1; level <= 7; ++level) {
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) {
            const std::filesystem::path file = program / "Sounds" / CSounds::mCallFile(16 * level + strain);
            std::filesystem::remove(file, code);
            if (strain % 2 == 0 ? ::mkfifo(file.c_str(), 0644) != 0
                                : (std::filesystem::create_symlink("/dev/zero", file, code), bool(code)))
                return false;
        }
    }
    std::string error;
    return PassTone().mWrite(program / "Sounds" / CSounds::mCallFile(PASS), error);
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the disk driver wrote holds the pass's tone and nothing else: each
// sound opens the device anew, so it is the last sound played, with
// silence around it.
void CheckOnlyThePassesPlayed(const std::filesystem::path& played)
{
    const std::string bytes = ReadAll(played);
    const CWaveFile tone = PassTone();
    const std::string samples(tone.m_data.begin(), tone.m_data.end());
    const std::size_t start = bytes.find_first_not_of('\0');
    if (start == std::string::npos || bytes.compare(start, samples.size(), samples) != 0) {
        Fail(kSmoke, "the pass was not heard as its wave file holds it (" + std::to_string(bytes.size()) + " bytes)");
        return;
    }
    if (bytes.find_first_not_of('\0', start + samples.size()) != std::string::npos)
        Fail(kSmoke, "something other than the pass was played");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_sounds_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    const std::filesystem::path played = folder / "sounds_played.raw";
    std::filesystem::remove(played);
    if (!PlantSounds(program)) {
        std::fprintf(stderr, "%s: the bids' files could not be replaced\n", kSmoke);
        return 1;
    }
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);

    smoke::CDravProgram drav(folder, "wx_sounds_smoke");
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            if (!drav.mStartAtTable(program, kDeal)) {
                Fail(kSmoke, "DRAV did not start at its table with the bidding box");
                return false;
            }
            CTolvane15App* running = &drav.mApp();
            running->mDoc()->m_pGuiSettings->m_SoundBidsAndPlays = true;
            CWxBackend* wx = &backend;
            smoke::WhenReady([running] { return smoke::SouthToCall(*running); }, [running, wx, folder,
                                                                                  played](bool ready) {
                if (!ready) {
                    Fail(kSmoke, "South never came to call");
                    wx->mQuit(1);
                    return;
                }
                running->mFrame()->m_pAuctionDlg->mUserClick(CAuctionDlg::mBidButtonId(2, DIAMONDS));
                smoke::WhenReady([running] {
                    return smoke::SouthToCall(*running) && running->mDoc()->m_pTableSupervisor->m_callCount > 4;
                }, [running, wx, folder, played](bool again) {
                    if (!again)
                        Fail(kSmoke, "the auction did not come back to South");
                    if (smoke::OpenMessageBox() != nullptr)
                        Fail(kSmoke, "a message box is up");
                    CheckOnlyThePassesPlayed(played);
                    smoke::WhenOnScreen(kSmoke, [running] { return running->mFrame(); }, "DRAV's window",
                                        [running, wx, folder](bool shown) {
                                            if (shown)
                                                smoke::Shoot(kSmoke, *running->mFrame(), folder, "sounds_table.png");
                                            else
                                                Fail(kSmoke, "no picture sounds_table.png: DRAV's window never showed");
                                            wx->mQuit(0);
                                        });
                });
            });
            return true;
        },
        [&] { drav.mEnd(); });
    if (code != 0)
        Fail(kSmoke, "the program ended with " + std::to_string(code));
    return smoke::g_failures == 0 ? 0 : 1;
}
