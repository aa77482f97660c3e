// Runtime classes, dynamic creation and the value types' rules.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// DECLARE_DYNAMIC gives run-time type information only. There is no function to make an object, so
// CreateObject answers with null for this class.
class CShapeBase : public CObject {
    DECLARE_DYNAMIC(CShapeBase)
};
IMPLEMENT_DYNAMIC(CShapeBase, CObject)

class CSquareDoc : public CShapeBase {
    DECLARE_DYNCREATE(CSquareDoc)
public:
    int m_nSide = 7;
};
IMPLEMENT_DYNCREATE(CSquareDoc, CShapeBase)

class CStoredShape : public CObject {
    DECLARE_SERIAL(CStoredShape)
};
IMPLEMENT_SERIAL(CStoredShape, CObject, 3)

TEST(RuntimeClass, RecordsNameSizeSchemaAndBase) {
    CRuntimeClass* cls = RUNTIME_CLASS(CSquareDoc);
    EXPECT_STREQ(cls->m_lpszClassName, "CSquareDoc");
    EXPECT_EQ(cls->m_nObjectSize, static_cast<int>(sizeof(CSquareDoc)));
    // 0xFFFF marks a class without a serialization schema; CStoredShape gets its 3 from
    // IMPLEMENT_SERIAL.
    EXPECT_EQ(cls->m_wSchema, 0xFFFFu);
    EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CShapeBase));
    EXPECT_EQ(RUNTIME_CLASS(CShapeBase)->m_pBaseClass, RUNTIME_CLASS(CObject));
    EXPECT_EQ(RUNTIME_CLASS(CStoredShape)->m_wSchema, 3u);
}

TEST(RuntimeClass, CreatesOnlyDynamicClasses) {
    // The caller owns the new object; CObject's virtual destructor lets it be deleted through the
    // base pointer.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CSquareDoc)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CSquareDoc));
    EXPECT_EQ(static_cast<CSquareDoc*>(made.get())->m_nSide, 7);
    EXPECT_EQ(RUNTIME_CLASS(CShapeBase)->CreateObject(), nullptr);
}

TEST(RuntimeClass, KindFollowsTheBaseChain) {
    CSquareDoc square;
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CSquareDoc)));
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CShapeBase)));
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(square.IsKindOf(RUNTIME_CLASS(CStoredShape)));
    EXPECT_FALSE(RUNTIME_CLASS(CObject)->IsDerivedFrom(RUNTIME_CLASS(CShapeBase)));
}

TEST(RuntimeClass, FrameworkClassesCarryTheirNames) {
    EXPECT_STREQ(RUNTIME_CLASS(CFrameWnd)->m_lpszClassName, "CFrameWnd");
    EXPECT_TRUE(RUNTIME_CLASS(CFrameWnd)->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(RUNTIME_CLASS(CView)->IsDerivedFrom(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(RUNTIME_CLASS(CSingleDocTemplate)->IsDerivedFrom(RUNTIME_CLASS(CDocTemplate)));
    EXPECT_TRUE(RUNTIME_CLASS(CResourceException)->IsDerivedFrom(RUNTIME_CLASS(CException)));
}

TEST(CStringRules, PiecesAndSearches) {
    CString s("Untitled - Vastrel");
    EXPECT_EQ(s.GetLength(), 18);
    EXPECT_EQ(s.Left(8), "Untitled");
    EXPECT_EQ(s.Mid(11), "Vastrel");
    EXPECT_EQ(s.Mid(11, 3), "Vas");
    EXPECT_EQ(s.Right(3), "rel");
    EXPECT_EQ(s.Find('-'), 9);
    EXPECT_EQ(s.Find("Vas"), 11);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.ReverseFind('t'), 14);
    // Out-of-range arguments are clamped: too large a count gives the whole string, and a negative
    // start counts as 0.
    EXPECT_EQ(s.Left(100), s);
    EXPECT_EQ(s.Mid(-4, 2), "Un");
    // Replace returns the number of matches. Inserted text is not searched again, or "&" to "&&"
    // would never end.
    EXPECT_EQ(CString("a&b&").Replace("&", "&&"), 2);
}

TEST(CStringRules, FormatAndBuffer) {
    CString s;
    s.Format("%d,%s,%04x", -12, "ab", 0xBEEFu);
    EXPECT_EQ(s, "-12,ab,beef");
    char* buffer = s.GetBuffer(32);
    std::strcpy(buffer, "xyz");
    // Called without a length, ReleaseBuffer finds the new one by the terminator that strcpy
    // wrote. Without the call the string would keep its old length of 11. The buffer pointer must
    // not be used afterwards.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "xyz");
    EXPECT_EQ(s.GetLength(), 3);
    s.TrimLeft();
    EXPECT_EQ(CString("  a b \t").Trim(), "a b");
    // 0xC9 is a capital letter in the Windows Western code page: it stays under MakeUpper and
    // becomes 0xE9 under MakeLower. Folding only ASCII would leave it unchanged in both.
    EXPECT_EQ(CString("Abc\xC9").MakeUpper(), "ABC\xC9");
    EXPECT_EQ(CString("ABC\xC9").MakeLower(), "abc\xE9");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
}

TEST(CStringRules, LoadsFrameworkAndProgramStrings) {
    CString text;
    ASSERT_TRUE(text.LoadString(AFX_IDP_PARSE_INT));
    EXPECT_EQ(text, "Please enter an integer.");
    ASSERT_TRUE(text.LoadString(AFX_IDS_UNTITLED));
    EXPECT_EQ(text, "Untitled");
    ASSERT_TRUE(text.LoadString(AFX_IDS_APP_TITLE));
    EXPECT_EQ(text, "Testprog");
    CString field;
    // Fields are numbered from 0 and split at the newline: "a", "", "c". An empty field counts as
    // found; only an index past the last one fails.
    EXPECT_TRUE(AfxExtractSubString(field, "a\n\nc", 2));
    EXPECT_EQ(field, "c");
    EXPECT_TRUE(AfxExtractSubString(field, "a\n\nc", 1));
    EXPECT_EQ(field, "");
    EXPECT_FALSE(AfxExtractSubString(field, "a\n\nc", 3));
}

TEST(Geometry, RectOperations) {
    CRect a(0, 0, 10, 10), b(5, 5, 20, 20);
    EXPECT_EQ(a & b, CRect(5, 5, 10, 10));
    EXPECT_EQ(a | b, CRect(0, 0, 20, 20));
    // The two rectangles share just the edge x = 10, so left equals right and the intersection is
    // empty.
    EXPECT_TRUE((a & CRect(10, 0, 20, 10)).IsRectEmpty());
    EXPECT_TRUE(a.PtInRect(CPoint(9, 9)));
    EXPECT_FALSE(a.PtInRect(CPoint(10, 9)));  // right and bottom edges are outside
    CRect moved = a + CPoint(3, 4);
    EXPECT_EQ(moved, CRect(3, 4, 13, 14));
    EXPECT_EQ(CPoint(5, 7) - CPoint(2, 3), CSize(3, 4));
    EXPECT_EQ(a.Size(), CSize(10, 10));
    // The low word holds -3 as 0xFFFD, so the constructor has to sign-extend each half.
    EXPECT_EQ(CPoint(MAKELPARAM(-3, 9)), CPoint(-3, 9));
}

}  // namespace

namespace {

TEST(Exceptions, TryCatchMacrosCatchByKindAndDeleteTheException) {
    int branch = 0;
    TRY {
        AfxThrowResourceException();
    }
    // The branches are tried in order by runtime class, so a resource exception passes over this
    // one. The macros delete the caught object, so a branch must not.
    CATCH(CMemoryException, e) {
        branch = 1;
    }
    AND_CATCH(CResourceException, e) {
        branch = 2;
        char message[128];
        EXPECT_TRUE(e->GetErrorMessage(message, sizeof message));
        EXPECT_STREQ(message, "A required resource was unavailable.");
    }
    END_CATCH
    EXPECT_EQ(branch, 2);

    bool rethrown = false;
    try {
        TRY {
            AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, "/x/y.txt");
        }
        CATCH_ALL(e) {
            // THROW_LAST passes the same exception on, and the macros then leave it alone; the
            // outer catch becomes its owner and has to call Delete.
            THROW_LAST();
        }
        END_CATCH_ALL
    } catch (CFileException* e) {
        rethrown = e->m_cause == CFileException::accessDenied && e->m_strFileName == "/x/y.txt";
        e->Delete();
    }
    EXPECT_TRUE(rethrown);
    EXPECT_EQ(CFileException::OsErrorToException(ERROR_FILE_NOT_FOUND), CFileException::fileNotFound);
    EXPECT_EQ(CFileException::OsErrorToException(ERROR_PATH_NOT_FOUND), CFileException::badPath);
}

TEST(Exceptions, PensAndBrushesThatCannotBeMadeThrow) {
    bool thrown = false;
    try {
        CBrush brush(99, RGB(1, 2, 3));  // no such hatch style
    } catch (CResourceException* e) {
        thrown = true;
        // Framework exceptions are released with their Delete method, not the delete operator,
        // since some of them are not heap objects.
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    CPen pen;
    EXPECT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
    LOGPEN logPen{};
    EXPECT_EQ(pen.GetLogPen(&logPen), static_cast<int>(sizeof logPen));
    EXPECT_EQ(logPen.lopnColor, RGB(255, 0, 0));
    // The pen is attached to its handle, so the lookup gives back the same object. The stock pen
    // below has no such object, so a temporary one is made.
    EXPECT_EQ(CPen::FromHandle(static_cast<HPEN>(pen.m_hObject)), &pen);
    CGdiObject* stock = CGdiObject::FromHandle(::GetStockObject(BLACK_PEN));
    ASSERT_NE(stock, nullptr);
    EXPECT_NE(dynamic_cast<CPen*>(stock), nullptr);  // a temporary of the handle's own kind
    // Frees the temporary objects; stock must not be used after this.
    AfxDeleteTempMaps();
}

}  // namespace
