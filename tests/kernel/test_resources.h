// Ids shared by the test resource scripts and the tests that read them back.
#pragma once

#define IDS_FIRST 1
#define IDS_BLOCK_END 15
#define IDS_NEXT_BLOCK 16
#define IDS_QUOTED 300
#define IDS_ACCENTED 301
#define IDS_LONG 302
#define IDS_SHARED 400
#define IDS_FRAMEWORK_ONLY 61712
#define IDM_MAIN 128
#define IDD_ABOUT 100
#define IDR_ACCEL 128
#define IDI_MAIN 128
#define IDB_TILES 131
#define ID_FILE_NEW 57600
#define ID_APP_EXIT 57665
