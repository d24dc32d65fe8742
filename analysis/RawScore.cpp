/*
 * Turns a contract and its tricks into points, and a point difference into IMPs. The scores come
 * from mComputeRawScoreParts, which gives the three parts from the declaring side's view but
 * returns their sum from North-South's; mDeclarerSideScore turns that sign back. Nothing is kept
 * between calls but the constant IMP thresholds, built on first use.
 */
#include "analysis/RawScore.h"

#include "model/FixedLenVec.h"

#include <cstdlib>

namespace {

// Entry i is the smallest absolute point difference worth i IMPs.
const CFixedLenVec25<int>& mImpThresholds()
{
    static const CFixedLenVec25<int> thresholds = [] {
        static constexpr int kFrom[25] = {0,   20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500, 600,
                                          750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
        CFixedLenVec25<int> t;
        for (int i = 0; i < 25; ++i)
            t[i] = kFrom[i];
        return t;
    }();
    return thresholds;
}

bool mIsMinor(TStrain strain) { return strain == CLUBS || strain == DIAMONDS; }

} // namespace

int CRawScore::mPenalty(const int& undertricks, const int& doubling, const bool& vulnerable)
{
    const int u = undertricks;
    if (doubling == 0)
        return u * (vulnerable ? 100 : 50);
    // Needs at least one undertrick, as the formulas give -100 for none. Vulnerable they run 200,
    // 500, 800; not vulnerable 100, 300, 500, then 300 more for each further trick.
    int doubled;
    if (vulnerable)
        doubled = u * 300 - 100;
    else
        doubled = u <= 3 ? u * 200 - 100 : 500 + 300 * (u - 3);
    return doubling == 2 ? 2 * doubled : doubled;
}

int CRawScore::mSlamBonus(const int& level, const bool& vulnerable)
{
    if (level == 6)
        return vulnerable ? 750 : 500;
    if (level == 7)
        return vulnerable ? 1500 : 1000;
    return 0;
}

int CRawScore::mInsultBonus(const int& doubling) { return doubling == 2 ? 100 : doubling == 1 ? 50 : 0; }

int CRawScore::mComputeRawScoreParts(const TPlayer& declarer, const int& level, const TStrain& strain,
                                     const int& tricks, const int& doubling, const bool& northSouthVulnerable,
                                     const bool& eastWestVulnerable, int& trickScore, int& overUnder, int& bonus)
{
    // Cleared first, so that a pass-out or a defeat leaves no part undefined.
    trickScore = overUnder = bonus = 0;
    if (level <= 0)
        return 0;
    const bool northSouth = declarer % 2 == NORTH_SOUTH;
    const bool vulnerable = northSouth ? northSouthVulnerable : eastWestVulnerable;
    const int d = tricks - (level + 6);
    if (d < 0) {
        overUnder = -mPenalty(-d, doubling, vulnerable);
        return northSouth ? overUnder : -overUnder;
    }
    int t = mIsMinor(strain) ? 20 * level : strain == NOTRUMP ? 30 * level + 10 : 30 * level;
    int o = d * (mIsMinor(strain) ? 20 : 30);
    if (doubling >= 1) {
        t *= 2;
        // Doubled overtricks have a flat price whatever the strain, so this replaces the earlier
        // value.
        o = d * (vulnerable ? 200 : 100);
        if (doubling == 2) {
            t *= 2;
            o *= 2;
        }
    }
    // The game test uses the trick score after doubling: two hearts doubled counts 120 and earns
    // the game bonus, so not vulnerable it scores 120 + 50 + 300 = 470.
    const int b = mInsultBonus(doubling) + (t >= 100 ? (vulnerable ? 500 : 300) : 50) + mSlamBonus(level, vulnerable);
    trickScore = t;
    overUnder = o;
    bonus = b;
    const int total = t + o + b;
    return northSouth ? total : -total;
}

int CRawScore::mComputeRawScore(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                                const int& doubling, const bool& northSouthVulnerable, const bool& eastWestVulnerable)
{
    int trickScore;
    int overUnder;
    int bonus;
    return mComputeRawScoreParts(declarer, level, strain, tricks, doubling, northSouthVulnerable,
                                 eastWestVulnerable, trickScore, overUnder, bonus);
}

int CRawScore::mDeclarerSideScore(const TPlayer& declarer, const int& level, const TStrain& strain,
                                  const int& tricks, const int& doubling, const bool& northSouthVulnerable,
                                  const bool& eastWestVulnerable)
{
    if (level == 0)
        return 0;
    const int raw = mComputeRawScore(declarer, level, strain, tricks, doubling, northSouthVulnerable,
                                     eastWestVulnerable);
    // East-West's result comes back negated, so negating it again gives their own view.
    return declarer % 2 == NORTH_SOUTH ? raw : -raw;
}

int CRawScore::mImps(const int& difference)
{
    const CFixedLenVec25<int>& thresholds = mImpThresholds();
    const int a = std::abs(difference);
    int i = 24;
    // Entry 0 is 0, so the search stops there at the latest: 450 is below 500 and not below 430,
    // so it ends at 10. From 4000 on the result stays 24.
    while (a < thresholds[i])
        --i;
    return difference >= 0 ? i : -i;
}
