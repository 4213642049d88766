#pragma once
// The object names of the windows and of the controls the tests reach, by
// what each one is for. The names themselves are the screens' own (ui/) and
// never change; a test writes click(kGameScreen, kNextDay) rather than
// click("Form2", "Command10").

namespace screen {

// ---- The windows ------------------------------------------------------------

inline constexpr const char* kMainMenu = "Form1";
inline constexpr const char* kGameScreen = "Form2";
inline constexpr const char* kIdentityScreen = "Form3";
inline constexpr const char* kEndScreen = "slutet";
inline constexpr const char* kTopplista = "Topplista";
inline constexpr const char* kStatistik = "Statistik";
inline constexpr const char* kJournal = "Dagbok";
inline constexpr const char* kLoadDialog = "Ladda";
inline constexpr const char* kCustomer = "fara11";
inline constexpr const char* kBankDialog = "Banken";
inline constexpr const char* kAbout = "About";
inline constexpr const char* kHelp = "Help";
inline constexpr const char* kSettings = "Installningar";
inline constexpr const char* kWatch = "Titta";
inline constexpr const char* kCoach = "Coach";
inline constexpr const char* kOpenRun = "Spelbevis";
inline constexpr const char* kFriends = "Vanner";

// ---- The main menu (kMainMenu) ------------------------------------------------

inline constexpr const char* kMenuNewGame = "Command3";    // "Nytt spel"
inline constexpr const char* kMenuContinue = "Command5";   // "Spela vidare"
inline constexpr const char* kMenuLoad = "Command4";       // "Ladda spel"
inline constexpr const char* kMenuTopplista = "Command6";  // "Topplista"
inline constexpr const char* kMenuSettings = "Command7";   // "Inställningar"
inline constexpr const char* kMenuAbout = "Command1";      // "Om spelet..."
inline constexpr const char* kMenuQuit = "Command2";       // "Avsluta"

// ---- The game screen (kGameScreen) --------------------------------------------

inline constexpr const char* kNextDay = "Command10";
inline constexpr const char* kSave = "Command25";        // "Spara spel"
inline constexpr const char* kToMainMenu = "Command3";   // "Gå till Huvudmeny"
inline constexpr const char* kGameQuit = "Command4";     // "Avsluta"
inline constexpr const char* kGameAbout = "Command1";    // "Om spelet.."
inline constexpr const char* kGameHelp = "Command26";    // "?"
inline constexpr const char* kGameJournal = "Command27"; // "Dagbok"

// The buttons that open the panels.
inline constexpr const char* kStillShop = "Command5";    // "Köpa brännare"
inline constexpr const char* kSupplyShop = "Command6";   // "Affär"
inline constexpr const char* kMashRoom = "Command7";     // "Mäsk"
inline constexpr const char* kDistilling = "Command8";   // "Bränna"
inline constexpr const char* kSales = "Command9";        // "Sälja sprit"
inline constexpr const char* kBankPanel = "Command21";   // "Bank"

// The figures below the panels.
inline constexpr const char* kPlayerName = "Label1";
inline constexpr const char* kMoney = "Label7";
inline constexpr const char* kLiquor = "Label8";
inline constexpr const char* kMash = "Label9";
inline constexpr const char* kStill = "Label10";
inline constexpr const char* kDealers = "Label11";
inline constexpr const char* kYear = "Label30";
inline constexpr const char* kWeekday = "Label20";
inline constexpr const char* kDay = "Label19";
inline constexpr const char* kDaysLeft = "Label31";
inline constexpr const char* kGameCode = "Label32";
inline constexpr const char* kGhostLine = "Label39";
inline constexpr const char* kPortrait = "Image1";

// What the open panel shows: its picture, its title and its line of text.
inline constexpr const char* kPanelPicture = "Image2";
inline constexpr const char* kPanelTitle = "Label12";
inline constexpr const char* kPanelInfo = "Label24";

// The still shop.
inline constexpr const char* kBuyStill = "Command12";    // "Köp"
inline constexpr const char* kNextStill = "Command11";   // "Nästa"

// The supply shop: an amount box and a button for each good, and what is
// in hand of it.
inline constexpr const char* kSugarAmount = "Text1";
inline constexpr const char* kYeastAmount = "Text2";
inline constexpr const char* kCabbageAmount = "Text3";
inline constexpr const char* kBuySugar = "Command13";
inline constexpr const char* kBuyYeast = "Command14";
inline constexpr const char* kBuyCabbage = "Command15";
inline constexpr const char* kSugarInHand = "Label21";
inline constexpr const char* kYeastInHand = "Label22";
inline constexpr const char* kCabbageInHand = "Label23";

// The mash room and the fermentation queue.
inline constexpr const char* kStartFermentation = "Command16";
inline constexpr const char* kBatchDays = "List1";       // the days left of each batch
inline constexpr const char* kBatchLiters = "List2";     // the liters of each batch

// Distilling and sales.
inline constexpr const char* kDistil = "Command17";      // "Bränn sprit"
inline constexpr const char* kStreetSale = "Command18";
inline constexpr const char* kDealerSale = "Command19";
inline constexpr const char* kDoubleChance = "Command20";

// The bank panel: a button for each bank.
inline constexpr const char* kNeutralBank = "Command22";
inline constexpr const char* kSmulleBank = "Command23";
inline constexpr const char* kMafiaBank = "Command24";

// ---- The bank dialog (kBankDialog) ----------------------------------------------

inline constexpr const char* kBankName = "Label1";
inline constexpr const char* kBankBalance = "Label2";
inline constexpr const char* kBankLimit = "Label3";
inline constexpr const char* kBankAmount = "Text1";
inline constexpr const char* kBankDeposit = "Command1";     // "Sätt in Pengar"
inline constexpr const char* kBankWithdraw = "Command4";    // "Ta ut pengar"
inline constexpr const char* kBankDepositAll = "Command5";  // "Sätt in alla pengar"
inline constexpr const char* kBankWithdrawAll = "Command3"; // "Ta ut alla pengar"
inline constexpr const char* kBankClose = "Command2";       // "Avbryt"

// ---- The customer (kCustomer) ---------------------------------------------------

inline constexpr const char* kCustomerGive = "Command1";  // "Ge bort pengarna."
inline constexpr const char* kCustomerRun = "Command2";   // "Springa!!!"
inline constexpr const char* kCustomerPicture = "Image1";

// ---- The identity screen (kIdentityScreen) --------------------------------------

inline constexpr const char* kIdentityNext = "Command1";  // "Nästa"
inline constexpr const char* kIdentityDone = "Command2";  // "Klar"
inline constexpr const char* kOneYear = "Command3";
inline constexpr const char* kTwoYears = "Command4";
inline constexpr const char* kThreeYears = "Command5";
inline constexpr const char* kFiveYears = "Command6";
inline constexpr const char* kWeekGame = "Command7";      // "Veckans spel"
inline constexpr const char* kCodeBox = "Text1";          // "Spelkod"
inline constexpr const char* kIdentityName = "Label2";
inline constexpr const char* kLengthChosen = "Label4";
inline constexpr const char* kWeekNote = "Label6";
inline constexpr const char* kIdentityPortrait = "Image1";
inline constexpr const char* kGhostChoice = "Combo1";     // "Tävla mot:"

// ---- The end screen (kEndScreen) ------------------------------------------------

inline constexpr const char* kEndQuit = "Command1";       // "Avsluta"
inline constexpr const char* kEndTopplista = "Command2";
inline constexpr const char* kEndMainMenu = "Command3";   // "Huvudmeny"
inline constexpr const char* kEndJournal = "Command4";    // "Dagbok"
inline constexpr const char* kEndPlayAgain = "Command5";  // "Spela samma år igen"
inline constexpr const char* kEndCoach = "Command12";     // "Vad kostade mest?"
inline constexpr const char* kEndName = "Label1";
inline constexpr const char* kEndMoney = "Label4";
inline constexpr const char* kEndTotal = "Label7";
inline constexpr const char* kEndPlace = "Label12";       // the place in Topplista
inline constexpr const char* kEndCode = "Label17";
inline constexpr const char* kEndPlayed = "Label18";
inline constexpr const char* kEndPar = "Label20";

// ---- Topplista (kTopplista) -----------------------------------------------------

inline constexpr const char* kOneYearList = "List1";
inline constexpr const char* kTwoYearList = "List2";
inline constexpr const char* kThreeYearList = "List3";
inline constexpr const char* kFiveYearList = "List4";
inline constexpr const char* kWeekList = "List5";         // "Veckans spel"
inline constexpr const char* kTopplistaClose = "Command1";
inline constexpr const char* kTopplistaStatistik = "Command2";
inline constexpr const char* kTopplistaPlayAgain = "Command3";

// ---- Statistik (kStatistik) -----------------------------------------------------

inline constexpr const char* kStatistikReset = "Command1";  // "Nollställ"
inline constexpr const char* kStatistikClose = "Command2";

// ---- The load dialog (kLoadDialog) ----------------------------------------------

inline constexpr const char* kSaveList = "File1";          // the saved games
inline constexpr const char* kPickedSave = "Text1";        // the name of the one picked
inline constexpr const char* kLoadPicked = "Command1";     // "Ladda Spel"
inline constexpr const char* kLoadClose = "Command2";      // closes without loading

// ---- Inställningar (kSettings) -----------------------------------------------------

// The key chooser of a command: one a command, in the order of the commands.
inline constexpr const char* kNextDayKey = "Command4";
inline constexpr const char* kSaveKey = "Command11";
inline constexpr const char* kDefaultKeys = "Command1";     // "Standardtangenter"
inline constexpr const char* kSettingsClose = "Command2";   // "Stäng"

// ---- About (kAbout) ---------------------------------------------------------------

inline constexpr const char* kAboutBack = "Command1";      // "Tillbaka"

}  // namespace screen
