// Ids of the resources in tavrin.rc, shared by the resource script and the C++ code.
// Plain #defines only: the script's loader reads this file as well.
#pragma once

// Strings, dialogs and the resources of the main frame.
#define IDS_REGISTRY_KEY        1
#define VS_VERSION_INFO         1
#define IDD_ABOUTBOX            100
#define IDR_MAINFRAME           101
#define IDD_NUMBER              102

// Controls.
#define IDC_STATIC              (-1)
#define IDOK                    1
#define IDCANCEL                2
#define IDC_NUMBER              1000

// The program's own commands.
#define ID_EDIT_MOVEUP          32771
#define ID_EDIT_MOVEDOWN        32772
#define ID_EDIT_DELETELINES     32773
#define ID_EDIT_RENUMBER        32774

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

// The editor's messages about files changed by other programs and about its settings.
#define IDS_CHANGED_ASK_OVERWRITE   40101
#define IDS_CHANGED_ASK_RELOAD      40102
#define IDS_CHANGED_WHILE_EDITED    40103
#define IDS_SETTINGS_NOT_A_FILE     40104
#define IDS_TEMPORARY_NOT_MADE      40105
#define IDS_OLD_COPY_NOT_MADE       40106
#define IDS_NOT_KEPT                40107
#define IDS_OLD_CONTENT_KEPT        40108
