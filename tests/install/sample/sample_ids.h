// Resource identifiers shared by the sample's script and its code.
#pragma once

#define IDR_MAINFRAME 128
#define IDS_SAMPLE_GREETING 1
