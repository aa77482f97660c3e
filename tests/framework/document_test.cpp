// The document's file operations: opening reads nothing, saving never empties a file.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test_app.h"

namespace {

using framework_test::ReadFile;
using framework_test::TempFolder;
using framework_test::WriteFile;

// A file that counts what is read from it and written to it.
class CountingFile : public CFile {
public:
    // Holds the counters by reference, so the counts survive the file's deletion; the referenced
    // ints must outlive the file.
    CountingFile(int& reads, int& writes) : m_reads(reads), m_writes(writes) {}
    UINT Read(void* lpBuf, UINT nCount) override {
        // Counts calls, not bytes, and counts before forwarding, so a read that throws is counted
        // too.
        ++m_reads;
        return CFile::Read(lpBuf, nCount);
    }
    void Write(const void* lpBuf, UINT nCount) override {
        ++m_writes;
        CFile::Write(lpBuf, nCount);
    }

private:
    int& m_reads;
    int& m_writes;
};

// The suite's document: it holds nothing, so Serialize does nothing.
class CEmptyDoc : public CDocument {
public:
    // The tests keep the document on the stack, so the framework must not delete it when it is
    // closed.
    CEmptyDoc() { m_bAutoDelete = FALSE; }
    void Serialize(CArchive&) override { ++serialized; }
    // Puts a counting file in place of the plain one. A failed Open returns null, with the cause
    // left in pError, and the unique_ptr frees the file; on success release() hands ownership to
    // the caller.
    CFile* GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) override {
        auto file = std::make_unique<CountingFile>(reads, writes);
        if (!file->Open(lpszFileName, nOpenFlags, pError)) return nullptr;
        ++opened;
        return file.release();
    }
    // Records the prompt and the cause instead of showing a message box. The exception is only
    // inspected, not deleted: it stays the caller's.
    void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault) override {
        reported = nIDPDefault;
        if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
            cause = static_cast<CFileException*>(e)->m_cause;
        }
    }
    int reads = 0, writes = 0, opened = 0, serialized = 0, cause = -1;
    UINT reported = 0;
};

TEST(Document, OpenReadsNoByteAndKeepsTheFile) {
    TempFolder folder;
    std::string path = folder.Path("picture.bmp");
    const std::string content = "BM\x01\x02 some bytes\n";
    WriteFile(path, content);
    CEmptyDoc document;
    ASSERT_TRUE(document.OnOpenDocument(path.c_str()));
    EXPECT_EQ(document.opened, 1);
    EXPECT_EQ(document.serialized, 1);
    // Serialize ran but asked the archive for nothing, so not even a buffer fill reached the file.
    EXPECT_EQ(document.reads, 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(ReadFile(path), content);
}

TEST(Document, OpenOfAMissingFileIsReported) {
    TempFolder folder;
    CEmptyDoc document;
    EXPECT_FALSE(document.OnOpenDocument(folder.Path("absent.txt").c_str()));
    EXPECT_EQ(document.reported, static_cast<UINT>(AFX_IDP_FAILED_TO_OPEN_DOC));
    EXPECT_EQ(document.cause, CFileException::fileNotFound);
    EXPECT_EQ(document.serialized, 0);
}

TEST(Document, SaveOntoAnExistingFileLeavesItUnchanged) {
    TempFolder folder;
    std::string path = folder.Path("kept.txt");
    // Parentheses matter here: they give 1000 copies of 'k', where braces would select the list of
    // characters. Any truncation by a save would show against this content.
    const std::string content(1000, 'k');
    WriteFile(path, content);
    CEmptyDoc document;
    ASSERT_TRUE(document.DoSave(path.c_str()));  // Save As onto the file
    EXPECT_EQ(ReadFile(path), content);
    EXPECT_EQ(document.GetPathName().str(), path);
    EXPECT_EQ(document.GetTitle(), "kept.txt");
    // Takes the path that DoSave recorded, so no name has to be asked for.
    ASSERT_TRUE(document.DoFileSave());  // Save to the recorded path
    EXPECT_EQ(ReadFile(path), content);
    EXPECT_EQ(document.writes, 0);
}

TEST(Document, SaveAsToANewNameMakesAnEmptyFile) {
    TempFolder folder;
    std::string path = folder.Path("new.txt");
    CEmptyDoc document;
    ASSERT_TRUE(document.DoSave(path.c_str()));
    EXPECT_EQ(document.serialized, 1);
    EXPECT_EQ(ReadFile(path), "");
    // Empty content alone need not prove that a file was made; the attribute query does.
    EXPECT_EQ(::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES, true);
}

TEST(Document, NewDocumentClearsPathAndModification) {
    CEmptyDoc document;
    document.SetPathName("/tmp/whatever.txt", FALSE);
    document.SetModifiedFlag();
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_TRUE(document.GetPathName().IsEmpty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.SaveModified());  // nothing to ask when not modified
}

TEST(FileClass, ReadWriteSeekAndErrors) {
    TempFolder folder;
    std::string path = folder.Path("data.bin");
    {
        // The inner scope destroys this file, and so closes it, before the path is opened again
        // for reading.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write("abcdef", 6);
        EXPECT_EQ(file.GetLength(), 6u);
        EXPECT_EQ(file.GetFileName(), "data.bin");
    }
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    char buffer[8] = {};
    EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
    // From offset 2 only 4 of the 6 bytes remain, so a request for 8 returns 4 without an error.
    // The zeroed buffer supplies the terminator that EXPECT_STREQ needs.
    EXPECT_EQ(file.Read(buffer, 8), 4u);
    EXPECT_STREQ(buffer, "cdef");
    file.Close();
    CFileException error;
    // Open reports failure by returning FALSE and filling the error object, whereas the
    // constructor below has no return value and throws.
    EXPECT_FALSE(file.Open(folder.Path("missing").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    bool thrown = false;
    try {
        CFile missing(folder.Path("missing").c_str(), CFile::modeRead);
    } catch (CFileException* e) {
        thrown = true;
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        char message[256];
        EXPECT_TRUE(e->GetErrorMessage(message, sizeof message));
        EXPECT_EQ(std::string(message), folder.Path("missing") + " was not found.");
        // Framework exceptions are thrown as pointers; the catcher frees them with Delete, after
        // the last use of e.
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(Archive, StoresAndLoadsBasicTypes) {
    TempFolder folder;
    std::string path = folder.Path("archive.bin");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << static_cast<BYTE>(1) << static_cast<WORD>(0x0203) << static_cast<LONG>(-4) << CString("five");
        // Flushes the archive's buffer while the file is still open.
        ar.Close();
    }
    // Low bytes come first: 01, then 03 02 for 0x0203, then FC FF FF FF for -4, then the length
    // byte 04 and "five", 1 + 2 + 4 + 1 + 4 = 12 bytes. The literal is split because the 'f' would
    // otherwise be read as another hex digit of \x04.
    EXPECT_EQ(ReadFile(path), std::string("\x01\x03\x02\xFC\xFF\xFF\xFF\x04"
                                          "five",
                                          12));
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    BYTE b = 0;
    WORD w = 0;
    LONG l = 0;
    CString s;
    // The bytes carry no type marks, so values must be loaded in the order and with the types they
    // were stored in.
    ar >> b >> w >> l >> s;
    EXPECT_EQ(b, 1);
    EXPECT_EQ(w, 0x0203);
    EXPECT_EQ(l, -4);
    EXPECT_EQ(s, "five");
    bool thrown = false;
    try {
        // All 12 bytes have been consumed, so even a single byte more is past the end.
        ar >> b;
    } catch (CArchiveException* e) {
        thrown = e->m_cause == CArchiveException::endOfFile;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

}  // namespace
