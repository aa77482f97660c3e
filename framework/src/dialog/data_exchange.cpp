// CDataExchange and the DDX_ / DDV_ functions.
#include <afxwin.h>

#include <cfloat>
#include <cstdio>
#include <optional>

#include "dialog/exchange_numbers.h"

using namespace gdisuite::framework;

// With bSaveAndValidate TRUE the exchange copies from the controls to the variables and checks
// them; with FALSE it fills the controls.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// Remembers the control as the current field. Fail and DDV_MaxChars act on it, so a DDV_ call
// belongs directly after the DDX_ call of its field.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (hWndCtrl == nullptr) AfxThrowNotSupportedException();  // the template has no such control
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWndCtrl = PrepareCtrl(nIDC);
    // This must come after PrepareCtrl, which resets the flag to FALSE.
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

// Does not return: it ends by throwing. Callers depend on that, for example ExchangeNumber, which
// reads the parsed value right after the call. When saving, the refused field first gets the focus
// and, if it is an edit, has its whole text selected for retyping.
void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace {

CString ControlText(HWND hWnd) {
    // The CWnd only borrows the handle. It is cleared before the object ends, so that the
    // destructor finds no window to destroy.
    CWnd wnd;
    wnd.m_hWnd = hWnd;
    CString text;
    wnd.GetWindowText(text);
    wnd.m_hWnd = nullptr;
    return text;
}

void SetControlText(HWND hWnd, LPCSTR text) {
    CWnd wnd;
    wnd.m_hWnd = hWnd;
    wnd.SetWindowText(text);  // unchanged text is left alone
    wnd.m_hWnd = nullptr;
}

// Reads the edit nIDC with `read`; a refused text is reported with nIDPrompt and fails the exchange.
template <class T, class Read>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, Read read, UINT nIDPrompt, const char* format) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // The string from ControlText lives until the end of this statement, so `read` must return
        // a value that does not point into the text.
        auto parsed = read(std::string_view(ControlText(hWndCtrl).str()));
        if (!parsed) {
            // The message has to come before Fail, because nothing after Fail runs.
            AfxMessageBox(nIDPrompt);
            pDX->Fail();
        }
        value = static_cast<T>(*parsed);
    } else {
        char text[64];
        // `format` must match T, since the value goes through a variable argument list. It is used
        // only when filling the control.
        std::snprintf(text, sizeof text, format, value);
        SetControlText(hWndCtrl, text);
    }
}

// Shows both limits in the prompt and then throws through Fail, so it does not return either.
void FailRange(CDataExchange* pDX, const CString& minText, const CString& maxText, UINT nIDPrompt) {
    CString prompt;
    AfxFormatString2(prompt, nIDPrompt, minText, maxText);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDPrompt);
    pDX->Fail();
}

template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format, UINT nIDPrompt) {
    // Both limits are allowed: for 1 to 10, the value 10 passes and 11 fails. Nothing is checked
    // while filling the controls, so a variable outside the range is still shown.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    CString minText, maxText;
    minText.Format(format, minVal);
    maxText.Format(format, maxVal);
    FailRange(pDX, minText, maxText, nIDPrompt);
}

}  // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeNumber(pDX, nIDC, value, ReadExchangeInt, AFX_IDP_PARSE_INT, "%d");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    ExchangeNumber(pDX, nIDC, value, ReadExchangeUInt, AFX_IDP_PARSE_UINT, "%u");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    ExchangeNumber(pDX, nIDC, value, ReadExchangeLong, AFX_IDP_PARSE_INT, "%ld");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value) {
    ExchangeNumber(pDX, nIDC, value, ReadExchangeULong, AFX_IDP_PARSE_UINT, "%lu");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
    // The int matches the reader and the "%d" format. When the control is being filled it comes
    // back unchanged, so the assignment below has no effect then.
    int wide = value;
    ExchangeNumber(pDX, nIDC, wide, ReadExchangeInt, AFX_IDP_PARSE_INT, "%d");
    value = static_cast<short>(wide);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    UINT wide = value;
    ExchangeNumber(pDX, nIDC, wide, ReadExchangeUInt, AFX_IDP_PARSE_BYTE, "%u");
    // The reader accepts the whole unsigned range, so 256 is refused only here. "-1" is refused as
    // well, because the reader wraps it to a very large number. Fail throws before the assignment,
    // so the old value is kept.
    if (pDX->m_bSaveAndValidate && wide > 255) {
        AfxMessageBox(AFX_IDP_PARSE_BYTE);
        pDX->Fail();
    }
    value = static_cast<BYTE>(wide);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // Only the reading half of ExchangeNumber is used, and its "%g" is not reached. It
        // prepares the control again, which gives the same result.
        ExchangeNumber(pDX, nIDC, value, ReadExchangeDouble, AFX_IDP_PARSE_REAL, "%g");
        return;
    }
    char text[64];
    // DBL_DIG is 15 significant digits where a plain "%g" has 6: 1234567.5 is shown as such and
    // not as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.*g", DBL_DIG, value);
    SetControlText(hWndCtrl, text);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double wide = value;
        ExchangeNumber(pDX, nIDC, wide, ReadExchangeDouble, AFX_IDP_PARSE_REAL, "%g");
        value = static_cast<float>(wide);
        return;
    }
    char text[64];
    // FLT_DIG is 6, which hides the digits gained by widening to double: 0.1f is shown as 0.1 and
    // not as 0.100000001490116.
    std::snprintf(text, sizeof text, "%.*g", FLT_DIG, static_cast<double>(value));
    SetControlText(hWndCtrl, text);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = ControlText(hWndCtrl);
    } else {
        SetControlText(hWndCtrl, value);
    }
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0));
    } else {
        // The button states are 0, 1 and 2. Any other number is set to 0 in the caller's variable
        // too.
        if (value < 0 || value > 2) value = 0;
        ::SendMessageA(hWndCtrl, BM_SETCHECK, static_cast<WPARAM>(value), 0);
    }
}

// nIDC names the first button of the group, and value is the index of the checked one, with -1 for
// none. With three buttons and the second checked, saving gives 1; filling with -1 clears them
// all.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    int button = 0;
    do {
        // Other controls standing between the buttons are passed over and do not use up an index.
        if (::SendMessageA(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0) != 0) value = button;
            } else {
                ::SendMessageA(hWndCtrl, BM_SETCHECK, button == value, 0);
            }
            ++button;
        }
        // The test for WS_GROUP comes after the step, because the first button normally has that
        // style itself. The next control that has it begins another group and ends the walk.
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != nullptr && !(::GetWindowLongA(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // The object is joined to its control on the first exchange; later exchanges leave here,
    // without changing the current field.
    if (rControl.m_hWnd != nullptr) return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl)) AfxThrowNotSupportedException();
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    CheckRange(pDX, value, minVal, maxVal, "%d", AFX_IDP_PARSE_INT_RANGE);
}
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    CheckRange(pDX, value, minVal, maxVal, "%u", AFX_IDP_PARSE_INT_RANGE);
}
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    CheckRange(pDX, value, minVal, maxVal, "%ld", AFX_IDP_PARSE_INT_RANGE);
}
void AFXAPI DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    // T is named as UINT so that the bytes are widened and fit "%u".
    CheckRange<UINT>(pDX, value, minVal, maxVal, "%u", AFX_IDP_PARSE_INT_RANGE);
}
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
    CheckRange(pDX, value, minVal, maxVal, "%.15g", AFX_IDP_PARSE_REAL_RANGE);
}

// Besides checking the length on saving, this limits typing in the current edit. The check is
// still needed, because EM_LIMITTEXT does not shorten text that is already there or that the
// program sets.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
        CString count, prompt;
        count.Format("%d", nChars);
        AfxFormatString1(prompt, AFX_IDP_PARSE_STRING_SIZE, count);
        AfxMessageBox(prompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
        pDX->Fail();
    } else if (pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl) {
        ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    }
}
