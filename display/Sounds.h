#pragma once

// The spoken calls and cards, the hint's lead-in and the congratulations on
// a contract made: wave files in the program folder's "Sounds" (folders
// "Bids", "Cards", "hints" and "Approvals"), played by the interface's
// back-end and waited for. A file that is missing, or a machine without
// sound, plays nothing and says nothing.
//
// The document owns one for the whole run and attaches its display
// settings and itself once it has built them; until then, and without an
// interface back-end, nothing plays. The callers check the switch of the
// sound they play (m_SoundBidsAndPlays, m_SoundHints); the approval checks
// its own conditions.

#include "model/Types.h"

#include <functional>
#include <string>

class CDisplayState;
class CGuiSettings;

class CSounds {
public:
    // The files of a call, a card, the hints and the approvals under the
    // sounds folder: "Bids/7-NT.wav", "Cards/T-of-D.wav", "hints/hint-2.wav",
    // "Approvals/congr-1.wav". A value that is no call throws
    // std::out_of_range "BID_LEVEL" or "BID_STRAIN", as its level or strain
    // is refused (133 and the level-8 marks: "BID_LEVEL"); a card needs a
    // suit 0..3 and one rank bit, else "CSounds::mCardFile()".
    static std::string mCallFile(TCall call);
    static std::string mCardFile(int suit, int rankBit);
    static std::string mHintFile(int n);     // n 1..3
    static std::string mApprovalFile(int n); // n 1..3

    CSounds();
    virtual ~CSounds();
    CSounds(const CSounds&) = delete;
    CSounds& operator=(const CSounds&) = delete;

    void mAttach(const CGuiSettings* gui, const CDisplayState* document);
    // The draws that choose one of the three hint or approval files: each
    // call gives a number, of which the file takes 1 + number mod 3. By
    // default a generator of this object's own, seeded from the clock.
    void mSetGenerator(std::function<unsigned()> next);

    void mPlayCallSound(TCall call) const;
    void mPlayCardSound(int suit, int rankBit) const;
    void mPlayHintSound() const;
    // Nothing with greetings off, in a duplicate replay, in a match with a
    // computer South, or while a saved deal is being entered (modes 2, 3).
    void mPlayApprovalSound() const;

private:
    void mPlay(const std::string& file) const;
    int mDraw() const;

    const CGuiSettings* m_gui = nullptr;
    const CDisplayState* m_document = nullptr;
    std::function<unsigned()> m_next;
};
