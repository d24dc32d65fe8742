#pragma once

#include <memory>

// Kinds of above-the-line entries of a rubber sheet.
inline constexpr int SE_OVERTRICKS = 0;
inline constexpr int SE_SLAM_BONUS = 1;
inline constexpr int SE_INSULT = 2;
inline constexpr int SE_HONOURS = 3;
inline constexpr int SE_UNDERTRICKS = 4;
inline constexpr int SE_RUBBER_BONUS = 5;
// Only a four-deal game (Chicago) gives these; a rubber's score file never
// holds them.
inline constexpr int SE_GAME_BONUS = 6;
inline constexpr int SE_PART_SCORE_BONUS = 7;

// One above-the-line entry.
struct TScoreEntry {
    int m_Points = 0; // always positive
    int m_Kind = 0;   // SE_...
    int m_Level = 0;
    int m_Strain = 0;
    int m_Doubling = 0;
    int m_Declarer = 0;
    // Undertricks (positive) for SE_UNDERTRICKS, else tricks won minus
    // (level + 6).
    int m_Tricks = 0;
    int m_DealNumber = 0;

    friend bool operator==(const TScoreEntry&, const TScoreEntry&) = default;
};

// The above-the-line entries of one side, newest first, with a reading
// cursor.
class CScoreEntryQueue {
public:
    CScoreEntryQueue() = default;
    CScoreEntryQueue(const CScoreEntryQueue& other);
    CScoreEntryQueue& operator=(const CScoreEntryQueue& other);
    ~CScoreEntryQueue();

    // A copy of the entry becomes the new head.
    void mPushFront(const TScoreEntry& entry);
    // Removes the head and returns it; throws std::out_of_range
    // "CScoreEntryQueue::mPop()" on an empty list.
    TScoreEntry mPop();
    void mPopAll();
    void mClear();

    void mRewind();
    // The cursor moves to the next entry; it never moves past the end.
    void mAdvance();
    // The entry under the cursor; throws std::out_of_range
    // "CScoreEntryQueue::mCurrent()" at the end.
    TScoreEntry mCurrent() const;
    bool mAtEnd() const;
    int mCount() const;

    friend bool operator==(const CScoreEntryQueue& a, const CScoreEntryQueue& b);

private:
    struct TNode {
        TScoreEntry m_Entry;
        std::unique_ptr<TNode> m_Next;
    };

    std::unique_ptr<TNode> m_Head;
    int m_Count = 0;
    TNode* m_Cursor = nullptr;
};
