/*
 * Holds a pointer to each object of the main window's menu bar: the bar itself, its four menus and
 * the actions that sit in them, each field in the order it appears within its menu. The window
 * reaches every item by field once CreateMenus has filled the bar. Every pointer starts null, so
 * code that reads a field before CreateMenus has run gets null.
 */
#pragma once
// The main window's menu bar: its menus, items and separators, each named as its objectName.
// The window connects the items to the handlers of its parts.

class QAction;
class QMenu;
class QMenuBar;

namespace dravenholm {

// A plain aggregate with no constructor or destructor, so it deletes nothing it points to; the
// objects' lifetime lies with whatever parents them in Qt.
struct MainMenuActions {
    // Fills the window's menu bar.
    void CreateMenus(QMenuBar* bar);

    // The bar handed to CreateMenus is not stored here by the declaration alone; this field is
    // null until something assigns it.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Openresultslogfile1 = nullptr;
    QAction* Savelresultsogfile1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Emailresultslog1 = nullptr;
    QAction* Printresultslog1 = nullptr;
    QAction* N4 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* N10 = nullptr;
    QAction* Clearresultslog1 = nullptr;
    QAction* Copyresultslogtoclipboard1 = nullptr;
    QAction* Deleteselecteditemsinresultslog1 = nullptr;
    QAction* N3 = nullptr;
    QAction* AddnotetoResultsLog1 = nullptr;
    QAction* CalculateentryforResultsLog1 = nullptr;
    QAction* N8 = nullptr;
    QAction* Quickconvert1 = nullptr;
    QAction* Findunit1 = nullptr;
    QAction* Swapunits1 = nullptr;
    QAction* Copyresult1 = nullptr;
    QAction* Conversiontable1 = nullptr;
    QAction* Convertpastedvalues1 = nullptr;
    QAction* Convertpastedvaluesascolumns1 = nullptr;
    QMenu* Settings1 = nullptr;
    QAction* Smallfontsize1 = nullptr;
    QAction* Mediumfontsize1 = nullptr;
    QAction* Largefontsize1 = nullptr;
    QAction* N7 = nullptr;
    QAction* Usethousandsseparator1 = nullptr;
    QAction* Scientificformat1 = nullptr;
    QAction* N5 = nullptr;
    QAction* Englishspelling1 = nullptr;
    QAction* USAspelling1 = nullptr;
    QAction* N6 = nullptr;
    QAction* Restoredefaultsettings1 = nullptr;
    QAction* N9 = nullptr;
    QAction* Convertwhiletyping1 = nullptr;
    QAction* Asktosaveresultslog1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* Index1 = nullptr;
    QAction* N2 = nullptr;
    QAction* About1 = nullptr;
    QAction* GiveAwaySpacing = nullptr;
    QAction* GiveAwayYourOwnBrandedVersion1 = nullptr;
};

} // namespace dravenholm
