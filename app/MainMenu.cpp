/*
 * Describes the main frame's menu, shortcut keys, toolbar and status panes as plain data, and
 * lists the command ids that the first three use. Each function builds its vector anew on every
 * call and keeps no state, so they can be called in any order. The command id is the link between
 * the tables: a menu item, a key and a toolbar button that share an id stand for the same action.
 * The last function calls the menu, key and toolbar functions and merges their ids into one sorted
 * list without repeats.
 */
#include "app/MainMenu.h"

#include "app/CommandIds.h"
#include "app/ToolbarImages.h"
#include "platform/ui/Ids.h"

#include <set>

namespace {

// Shortens the nested lists below. In the text, an ampersand marks the letter that picks the item
// from the keyboard, and a tab sets off the shortcut shown at the right. That shortcut is only
// text: the key itself works through the accelerator table.
TMenuItem Item(const char* text, int id)
{
    return TMenuItem::mCommand(text, id);
}

TMenuItem Separator()
{
    return TMenuItem::mSeparator();
}

// Walks the menu tree depth first and adds the ids to the caller's set. The recursion ends at
// items whose own list is empty.
void Collect(const std::vector<TMenuItem>& items, std::set<int>& ids)
{
    for (const TMenuItem& item : items) {
        // An id of 0 stands for no command and is skipped. The item's children are still walked,
        // which is how the commands inside a popup are reached, also in a nested one such as Card
        // Faces.
        if (item.m_id != 0)
            ids.insert(item.m_id);
        Collect(item.m_items, ids);
    }
}

} // namespace

// The order of the entries here is the order on screen. A shortcut named in an item's text has to
// be kept in step by hand with mAccelerators, since nothing here derives one from the other.
std::vector<TMenuItem> CMainMenu::mMenu()
{
    using namespace NCmd;
    // A popup takes its entries as a nested list and may stand among plain items, as Card Faces
    // does inside View.
    return {
        TMenuItem::mPopup("&File", {Item("&Play Vizozu", PlayVizozu),
                                    Item("&Convention Practice...", StartConventionPractice),
                                    Item("Deal &Generator...", GeneratedDeals),
                                    Item("Open Deal &File...", OpenPplOrPbn),
                                    Item("Vizozu &Match...", VizozuMatch),
                                    Item("Vizozu &Tournaments...", VizozuTournaments),
                                    Item("Pla&y Online...", PlayOnline), Separator(),
                                    Item("P&rint...", FilePrint), Item("Print D&irect", FilePrintDirect),
                                    Item("Print Pr&eview", FilePrintPreview), Item("Print Setup...", PrintSetup),
                                    Item("Print &Deal Info", PrintDealInformation),
                                    Item("Print Set of &Hands...", PrintSetOfHands),
                                    Item("Copy &New Deal Number", CopyNewDealNumber),
                                    Item("Lo&ad Score...", LoadScore), Separator(),
                                    Item("Visit Kelvary &Web Page", VisitWebPage),
                                    Item("&Shop Online at Kelvary", ShopOnline),
                                    Item("Fill in and Print an &Order Form", PrintOrderForm),
                                    Item("&View Additional Mirelle Products", ViewAdditionalProducts), Separator(),
                                    Item("Check for &Updates", CheckForUpdates), Separator(),
                                    Item("E&xit", AppExit)}),
        TMenuItem::mPopup("&Game", {Item("&Take Back Bid\tF9", TakeBack), Item("&Hint\tF2", Hint),
                                    Item("&Autoplay", Autoplay), Item("&Forward\tF8", Forward),
                                    Item("&Claim", Claim), Item("Auto&bid", Autobid), Item("F&orce Bid", ForceBid),
                                    Item("Force a &Play", ForcePlay), Separator(),
                                    Item("Go to &Next Deal\tF6", NextDeal),
                                    Item("Return To &Main Menu", ReturnToMainMenu)}),
        TMenuItem::mPopup("&View", {TMenuItem::mPopup("Card &Faces", {Item("&Regular", CardFacesRegular),
                                                                     Item("&Newspaper", CardFacesNewspaper),
                                                                     Item("&Easy-to-Read", CardFacesEasyToRead),
                                                                     Item("&Small", CardFacesSmall),
                                                                     Item("&French", CardFaces2),
                                                                     Item("&German", CardFaces3),
                                                                     Item("S&panish", CardFaces4)}),
                                    Separator(), Item("Color of Card &Backs", ColorOfCardBacks),
                                    Item("&Color of Table Top", ColorOfTableTop),
                                    Item("Color of Table Te&xt", ColorOfTableText),
                                    Item("Color of &Highlights", ColorOfHighlights)}),
        TMenuItem::mPopup("Ha&nds", {Item("Show &All\tF5", ShowAll), Item("Show &East/West", ShowEastWest),
                                     Item("Show &North/South", ShowNorthSouth),
                                     Item("Show &Current Player", ShowCurrentPlayer)}),
        TMenuItem::mPopup("&Evaluation", {Item("Auction &Interpretation", AuctionInterpretation),
                                          Item("Evaluate &Hand", EvaluateHand),
                                          Item("&Bidding Flowcharts...", BiddingFlowcharts), Separator(),
                                          Item("&Review the Bidding", ReviewBidding),
                                          Item("Revie&w the Play", ReviewPlay), Item("&Commentary", Commentary),
                                          Item("Score Sh&eet", ScoreSheet), Separator(),
                                          Item("Double Dummy &Search", DoubleDummySearch),
                                          Item("&Par Contract", ParContract), Item("&Last Trick", LastTrick)}),
        TMenuItem::mPopup("&Options", {Item("Set 1&NT Range", Set1NTRange),
                                       Item("Announce &Hints On/Off ", AnnounceHints),
                                       Item("Announce &Bids On/Off ", AnnounceBids), Separator(),
                                       Item("&Reset Settings to Factory Defaults", ResetToDefaults),
                                       Item("&Load Saved Options...", LoadOptions),
                                       Item("&Save Current Options...", SaveOptions),
                                       Item("&Automatically Save Options on Exit", AutosaveOptions), Separator(),
                                       Item("NS &Pair Profile...", ConventionCard),
                                       Item("&EW Pair Profile...", EastWestPairProfile)}),
        TMenuItem::mPopup("&Reference", {Item("&Read About Conventions      F8", ReadAboutConventions),
                                         Item("&Learn Conventions...", LearnConventions)}),
        TMenuItem::mPopup("&Help", {Item("Contents                     F1", HelpContents), Item("Index", HelpIndex),
                                    Item("&Search Help", HelpSearch), Item("Vizozu &Tolvane Help", ProductHelp),
                                    Item("&Mirelle Help", ProductLineHelp), Item("Playing &Online", PlayAtOnlineService),
                                    Item("Bidding Con&ventions", BiddingConventionsHelp),
                                    Item("What is Vizozu Tolvane?", WhatIsTolvane),
                                    Item("What is Mirelle?", WhatIsMirelle),
                                    Item("&Getting Started", GettingStarted), Item("&Release Notes", ReleaseNotes),
                                    Separator(), Item("&About Dravell...", AppAbout)}),
    };
}

// Maps keys to the command ids that the menu and toolbar use, so that F9, the Take Back Bid item
// and the Take Back button all give TakeBack.
std::vector<TAccelerator> CMainMenu::mAccelerators()
{
    using namespace NCmd;
    // F1 stands here twice and only the modifier tells the two entries apart: alone it gives Help,
    // with Shift it gives ContextHelp.
    return {{NKey::F1, NModifier::None, Help},         {NKey::F1, NModifier::Shift, ContextHelp},
            {NKey::F2, NModifier::None, Hint},         {NKey::F5, NModifier::None, ShowAll},
            {NKey::F6, NModifier::None, NextDeal},     {NKey::F8, NModifier::None, Forward},
            {NKey::F9, NModifier::None, TakeBack}};
}

// Builds the buttons from a local table of commands and tips, left to right. The image is looked
// up by command id, so a new button needs a row here and an image that CToolbarImages can find for
// its command.
std::vector<TToolButton> CMainMenu::mToolBar()
{
    using namespace NCmd;
    struct TEntry {
        int m_command;
        const char* m_tip;
    };
    // A row with command 0 and an empty tip makes a gap between groups. The two gaps part the
    // colours, the play commands and the choice of hands shown: 3, 7 and 4 buttons, with the gaps
    // 16 entries.
    const TEntry entries[] = {
        {ColorOfCardBacks, "Color of Card Backs"}, {ColorOfTableTop, "Color of Table Top"},
        {ColorOfHighlights, "Color of Highlights"}, {0, ""},
        {Autoplay, "Autoplay"}, {Claim, "Claim"}, {TakeBack, "Take Back"}, {Forward, "Forward"},
        {Hint, "Hint"}, {NextDeal, "Go to Next Deal"}, {ReturnToMainMenu, "Return To Main Menu"}, {0, ""},
        {ShowAll, "Show All"}, {ShowEastWest, "Show East/West"}, {ShowNorthSouth, "Show North/South"},
        {ShowCurrentPlayer, "Show Current Player"},
    };
    std::vector<TToolButton> buttons;
    // The gap rows go through the same call as the others, so mImageFor is also asked for command
    // 0.
    for (const TEntry& entry : entries)
        buttons.push_back({entry.m_command, CToolbarImages::mImageFor(entry.m_command), entry.m_tip});
    return buttons;
}

// Each pane is a width and a flag for stretching. The first has width 0 and takes the room that
// the six fixed panes leave; those need 510 pixels together.
std::vector<TStatusPane> CMainMenu::mStatusPanes()
{
    return {{0, true}, {115, false}, {80, false}, {80, false}, {75, false}, {80, false}, {80, false}};
}

// Gathers the ids from the same functions that supply the frame's tables, so an entry added to one
// of them turns up here without a second list to maintain.
std::vector<int> CMainMenu::mCommandsShown()
{
    // The set drops repeats: NextDeal is named by the menu, by F6 and by the toolbar, yet appears
    // once in the result.
    std::set<int> ids;
    Collect(mMenu(), ids);
    // The keys have to be read as well as the menu, because Help and ContextHelp are named by F1
    // and Shift+F1 but by no menu item.
    for (const TAccelerator& key : mAccelerators())
        ids.insert(key.m_command);
    // Separators are left out because they carry no command; without the test their 0 would be
    // listed as an id.
    for (const TToolButton& button : mToolBar())
        if (!button.mIsSeparator())
            ids.insert(button.m_command);
    // A set iterates in rising order, so the ids come out sorted by number and not in menu order.
    return {ids.begin(), ids.end()};
}
