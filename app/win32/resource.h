// Resource identifiers of the window program. A control's identifier is
// IDC_ followed by the control's name in the form.
#pragma once

#define IDD_TFORM1 100
#define IDC_Label1 101
#define IDC_Label2 102
#define IDC_tr 103
#define IDC_Button1 104
#define IDC_tepsilon 105
#define IDC_Button2 106
