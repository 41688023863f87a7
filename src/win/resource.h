// Identifiers shared by the resource script and the code.
#pragma once

#define IDS_DESCRIPTION 1
#define IDI_LINKWISE 1  // the first icon: Explorer's and the window's
#define IDD_SETTINGS 100
#define IDC_LOGO 101
#define IDC_CHGMIN 102
#define IDC_CHGMIN_SPIN 103
#define IDC_BADNESS 104
#define IDC_BADNESS_VALUE 105
#define IDC_SOUND 106
#define IDC_TEST 107
