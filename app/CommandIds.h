#pragma once

// The command ids of DRAV's main frame: its menu, toolbar and accelerator
// commands and the requests windows, dialogs and threads post to it. The
// frame's handlers and update handlers are keyed by these.

namespace NCmd {

// Game flow and practice.
constexpr int PlayVizozu = 32771;
constexpr int ShowAll = 32775;
constexpr int ShowEastWest = 32776;
constexpr int ShowNorthSouth = 32777;
constexpr int ShowCurrentPlayer = 32778;
constexpr int EndGame = 32779;
constexpr int PracticeSequenceOver = 32780;
constexpr int ReplayDeal = 32781;
constexpr int Autoplay = 32782;
constexpr int AdvanceToNextDeal = 32783;
constexpr int ScoreThisDeal = 32784;
constexpr int DealComplete = 32824;
constexpr int StartConventionPractice = 32830;
// File > Play Online...: hosting or joining an online table (an id of ours).
constexpr int PlayOnline = 32890;

// Bidding and play.
constexpr int GameplaySettings = 32790;
constexpr int ConventionCard = 32791;
constexpr int EastWestPairProfile = 32792;
constexpr int AuctionInterpretation = 32796;
constexpr int EvaluateHand = 32798;
constexpr int TakeBack = 32799;
constexpr int Hint = 32800;
constexpr int ReviewBidding = 32802;
constexpr int ScoreSheet = 32803;
constexpr int ReviewPlay = 32804;
constexpr int Commentary = 32805;
constexpr int Autobid = 32806;
constexpr int Claim = 32807;
constexpr int Forward = 32808;
constexpr int ForceBid = 32809;
constexpr int ForcePlay = 32810;
constexpr int NextDeal = 32811;
constexpr int ReturnToMainMenu = 32812;
constexpr int SoundOptions = 32872;

// Matches and tournaments.
constexpr int VizozuMatch = 32813;
constexpr int VizozuTournaments = 32831;

// View, card faces and colours.
constexpr int CardFacesRegular = 32794;
constexpr int CardFacesNewspaper = 32795;
constexpr int ColorOfCardBacks = 32814;
constexpr int ColorOfTableTop = 32815;
constexpr int ColorOfTableText = 32816;
constexpr int ColorOfHighlights = 32817;
constexpr int BiddingFlowcharts = 32818;
constexpr int CardFaces2 = 32832;
constexpr int CardFaces4 = 32833;
constexpr int CardFaces3 = 32834;
constexpr int CardFacesSmall = 32835;
constexpr int CardFacesEasyToRead = 32836;

// Deal files.
constexpr int PplMain = 32820;
constexpr int OpenPplOrPbn = 32821;
constexpr int SavePpl = 32822;
constexpr int LearnConventions = 32823;
constexpr int GeneratedDeals = 32827;

// Options and settings.
constexpr int SaveOptions = 32785;
constexpr int LoadOptions = 32786;
constexpr int ResetToDefaults = 32788;
constexpr int AutosaveOptions = 32789;
constexpr int Set1NTRange = 32878;
constexpr int AnnounceHints = 32879;
constexpr int AnnounceBids = 32880;

// Printing.
constexpr int PrintDealInformation = 32854;
constexpr int PrintSetOfHands = 32856;

// Web pages and help.
constexpr int VisitWebPage = 32838;
constexpr int ShopOnline = 32839;
constexpr int GettingStarted = 32842;
constexpr int BiddingConventionsHelp = 32843;
constexpr int ReleaseNotes = 32847;
constexpr int HelpContents = 32848;
constexpr int HelpSearch = 32849;
constexpr int ProductHelp = 32851;
constexpr int ProductLineHelp = 32852;
constexpr int PrintOrderForm = 32857;
constexpr int PlayAtOnlineService = 32867;
constexpr int ViewAdditionalProducts = 32871;
constexpr int WhatIsTolvane = 32875;
constexpr int WhatIsMirelle = 32876;
constexpr int HelpIndex = 57666;

// Other frame commands.
constexpr int LastTrick = 32855;
constexpr int CheckForUpdates = 32859;
constexpr int LoadScore = 32864;
constexpr int DoubleDummySearch = 32865;
constexpr int ParContract = 32866;
constexpr int CopyNewDealNumber = 32868;
constexpr int ReadAboutConventions = 32873;

// The class library's commands.
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int PrintSetup = 57606;
constexpr int FilePrint = 57607;
constexpr int FilePrintDirect = 57608;
constexpr int FilePrintPreview = 57609;
constexpr int AppAbout = 57664;
constexpr int AppExit = 57665;
constexpr int ContextHelp = 57669;
constexpr int Help = 57670;

} // namespace NCmd
