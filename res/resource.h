// Ids of the resources in tavrin.rc, shared by the resource script and the C++ code.
// Plain #defines only: the script's loader reads this file as well.
#pragma once

// Strings, dialogs and the resources of the main frame.
#define IDS_REGISTRY_KEY        1
#define VS_VERSION_INFO         1
#define IDD_ABOUTBOX            100
#define IDR_MAINFRAME           101
#define IDD_NUMBER              102
#define IDD_PROGRESS            103
#define IDD_SELECT_MATCHING     110
#define IDD_GOTO_LINE           111

// The editor's messages: file dialogs, the save-changes question, file errors and
// what each failure kept. %1, %2 are filled in by the
// program (the same markers in both shells).
#define IDS_UNTITLED            201
#define IDS_OPEN_TITLE          202
#define IDS_SAVE_AS_TITLE       203
#define IDS_ALL_FILES_FILTER    204
#define IDS_ASK_SAVE_CHANGES    205
#define IDS_DIALOG_FAILED       207
#define IDS_OPEN_FAILED         210
#define IDS_READ_FAILED         211
#define IDS_WRITE_FAILED        212
#define IDS_REPLACE_FAILED      213
#define IDS_REASON              214
#define IDS_KEPT_DOCUMENT       220
#define IDS_KEPT_DROPPED_RECENT 221
#define IDS_KEPT_QUITTING       222
#define IDS_KEPT_FILE           223
#define IDS_KEPT_FILE_CHANGED   224
#define IDS_REASON_NOT_REGULAR  230
#define IDS_REASON_TOO_LARGE    231
#define IDS_REASON_SYSTEM       232
#define IDS_REASON_NOT_FOUND    233
#define IDS_REASON_ACCESS       234
#define IDS_REASON_IS_FOLDER    235
#define IDS_REASON_NOT_FOLDER   236
#define IDS_REASON_DISK_FULL    237
#define IDS_REASON_QUOTA        238
#define IDS_REASON_READ_ONLY_FS 239
#define IDS_REASON_FILE_TOO_BIG 240
#define IDS_REASON_NAME_TOO_LONG 241
#define IDS_REASON_LINK_LOOP    242
#define IDS_REASON_TOO_MANY_OPEN 243
#define IDS_REASON_IO           244
#define IDS_REASON_BUSY         245
#define IDS_REASON_NO_MEMORY    246
#define IDS_REASON_READ_ONLY    247
#define IDS_REASON_SHARING      248

// Controls.
#define IDC_STATIC              (-1)
#define IDOK                    1
#define IDCANCEL                2
#define IDC_NUMBER              1000
#define IDC_PROGRESS_TEXT       1001
#define IDC_PROGRESS_BYTES      1002
#define IDC_NUMBER_STEP         1010
#define IDC_KEEP_WIDTH          1011
#define IDC_PATTERN             1012
#define IDC_SELECT_ONLY         1013
#define IDC_SELECT_ADD          1014
#define IDC_LINE_NUMBER         1015

// The program's own commands.
#define ID_EDIT_MOVEUP          32771
#define ID_EDIT_MOVEDOWN        32772
#define ID_EDIT_DELETELINES     32773
#define ID_EDIT_RENUMBER        32774
#define ID_EDIT_SELECT_MATCHING 32780
#define ID_EDIT_GOTO_LINE       32781

// The standard commands the resources use.
#define ID_FILE_NEW             0xE100
#define ID_FILE_OPEN            0xE101
#define ID_FILE_CLOSE           0xE102
#define ID_FILE_SAVE            0xE103
#define ID_FILE_SAVE_AS         0xE104
#define ID_FILE_MRU_FILE1       0xE110
#define ID_FILE_MRU_FILE2       0xE111
#define ID_FILE_MRU_FILE3       0xE112
#define ID_FILE_MRU_FILE4       0xE113
#define ID_FILE_MRU_FILE5       0xE114
#define ID_FILE_MRU_FILE6       0xE115
#define ID_FILE_MRU_FILE7       0xE116
#define ID_FILE_MRU_FILE8       0xE117
#define ID_FILE_MRU_FILE9       0xE118
#define ID_EDIT_UNDO            0xE12B
#define ID_EDIT_REDO            0xE12C
#define ID_APP_ABOUT            0xE140
#define ID_APP_EXIT             0xE141
#define ID_INDICATOR_LINES      0xE710
#define ID_VIEW_TOOLBAR         0xE800
#define ID_VIEW_STATUS_BAR      0xE801

// The standard strings the resources hold.
#define AFX_IDS_APP_TITLE       0xE000
#define AFX_IDS_IDLEMESSAGE     0xE001
#define AFX_IDS_SCSIZE          0xEF00
#define AFX_IDS_SCMOVE          0xEF01
#define AFX_IDS_SCMINIMIZE      0xEF02
#define AFX_IDS_SCMAXIMIZE      0xEF03
#define AFX_IDS_SCNEXTWINDOW    0xEF04
#define AFX_IDS_SCPREVWINDOW    0xEF05
#define AFX_IDS_SCCLOSE         0xEF06
#define AFX_IDS_SCRESTORE       0xEF12
#define AFX_IDS_SCTASKLIST      0xEF13

// The editor's own messages beyond the original's.
#define IDS_USAGE               40001
#define IDS_UNKNOWN_OPTION      40002
#define IDS_UNDO_DROPPED        40003
#define IDS_NUMBER_EMPTY        40004
#define IDS_NUMBER_INVALID      40005
#define IDS_SAVE_NOTHING_WRITTEN 40006
#define IDS_CANCELLED           40007
#define IDS_OPENING             40008
#define IDS_SAVING              40009
#define IDS_PROGRESS_BYTES      40010

// The Windows file dialogs' filter.
#define IDS_ALL_FILES_FILTER_WINDOWS 40400

// The editor's messages about files changed by other programs and about its settings.
#define IDS_CHANGED_ASK_OVERWRITE   40101
#define IDS_CHANGED_ASK_RELOAD      40102
#define IDS_CHANGED_WHILE_EDITED    40103
#define IDS_SETTINGS_NOT_A_FILE     40104
#define IDS_TEMPORARY_NOT_MADE      40105
#define IDS_OLD_COPY_NOT_MADE       40106
#define IDS_NOT_KEPT                40107
#define IDS_OLD_CONTENT_KEPT        40108

// The messages of the Number dialog's step, Select matching lines and Go to line.
#define IDS_STEP_EMPTY              40200
#define IDS_STEP_INVALID            40201
#define IDS_PATTERN_REFUSED         40202
#define IDS_LINE_NUMBER_INVALID     40203
#define IDS_NO_LINES                40204
#define IDS_PATTERN_NOT_IN_CODE_PAGE 40205

// What assistive technology reads of the windows.
#define IDS_LINE_VIEW_NAME          40360
#define IDS_TOOLBAR_MORE_BUTTONS    40361

// The editor's messages about its file deleted on disk.
#define IDS_DELETED_ASK_SAVE        40300
#define IDS_DELETED_ON_DISK         40301

// What the Linux file dialog writes of its own.
#define IDS_FILE_TYPE_FOLDER        40250

// The caption of the floating toolbar.
#define IDS_TOOLBAR_CAPTION         40380

// The editor's messages about a settings link it does not follow or write through.
#define IDS_SETTINGS_OTHERS_LINK    40330
#define IDS_SETTINGS_LEADS_TO_OTHERS 40331
