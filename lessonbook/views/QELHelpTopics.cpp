/*
 * Reduces the many help identifiers to a few topics, falling back to the contents for the rest.
 */
#include "lessonbook/views/QELHelpTopics.h"

THelpCall NQELHelp::mCallFor(unsigned context)
{
    if ((context >= 98307 && context <= 98312) || context == 98320)
        return {EHelpShow::Topic, 98307};
    if (context == 98314 || context == 98315 || context == 98317 || context == 98318)
        return {EHelpShow::Topic, 98317};
    if (context >= 98321 && context <= 98327)
        return {EHelpShow::Topic, 98321};
    if (context == kPrintPreview)
        return {EHelpShow::Topic, static_cast<int>(kPrintPreview)};
    return {EHelpShow::Contents, 0};
}

// A topic added to mCallFor has to be added here too, since this list is written by hand.
std::vector<int> NQELHelp::mTopicsAskedFor()
{
    return {98307, 98317, 98321, static_cast<int>(kPrintPreview), kGettingStarted, kWhatIsTolvane, kWhatIsMirelle};
}
