/*
 * Parses a multistatus body with XmlLite and hands each element start, text run and element end to
 * a MultistatusReader, whose Finish fills the listing. A body that ClosesMultistatus rejects is
 * refused before XmlLite is loaded. Document types are prohibited and nesting is capped at 64.
 * Every early return gives a sentence in the edition's words.
 */
#include "calsync/win32/multistatus_xml.h"

#include <windows.h>
#include <objbase.h>
#include <shlwapi.h>
#include <xmllite.h>

#include "calsync/multistatus.h"
#include "calsync/sync_texts.h"
#include "seam/utf.h"

namespace zel {
namespace {

std::string Narrow(const wchar_t* w, std::size_t n) {
  return Utf16ToUtf8(std::u16string(w, w + n));
}

using CreateXmlReaderFn = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// XmlLite from the system's DLL (the cross toolchain has no import library).
CreateXmlReaderFn XmlReaderFactory() {
  // Loaded once, on first use, and kept for the life of the process; a missing DLL or export
  // leaves a null factory, and every call then reports NoXmlReader.
  static CreateXmlReaderFn fn = [] {
    HMODULE lib = LoadLibraryW(L"xmllite.dll");
    return lib ? reinterpret_cast<CreateXmlReaderFn>(
                     reinterpret_cast<void*>(GetProcAddress(lib, "CreateXmlReader")))
               : nullptr;
  }();
  return fn;
}

}  // namespace

std::string ReadMultistatusXml(Edition edition, const std::string& body, TDavListing& out) {
  if (!ClosesMultistatus(body)) return SyncSentence(edition, SyncSay::NotMultistatus);
  CreateXmlReaderFn create = XmlReaderFactory();
  if (!create) return SyncSentence(edition, SyncSay::NoXmlReader);
  IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(body.data()), static_cast<UINT>(body.size()));
  if (!stream) return SyncSentence(edition, SyncSay::XmlReaderFailed);
  IXmlReader* reader = nullptr;
  if (FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader), nullptr))) {
    stream->Release();
    return SyncSentence(edition, SyncSay::XmlReaderFailed);
  }
  reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
  reader->SetProperty(XmlReaderProperty_MaxElementDepth, 64);
  reader->SetInput(stream);
  MultistatusReader ms(edition);
  XmlNodeType type;
  HRESULT hr;
  while ((hr = reader->Read(&type)) == S_OK) {
    const WCHAR* s = nullptr;
    UINT n = 0;
    switch (type) {
      case XmlNodeType_Element: {
        const WCHAR* ns = nullptr;
        UINT nsLen = 0;
        reader->GetNamespaceUri(&ns, &nsLen);
        reader->GetLocalName(&s, &n);
        ms.Start(Narrow(ns, nsLen), Narrow(s, n));
        // XmlLite gives no end node for a self-closing element, so its end is sent at once.
        if (reader->IsEmptyElement()) ms.End();
        break;
      }
      case XmlNodeType_Text:
      case XmlNodeType_CDATA:
      // Whitespace between elements is passed on as text as well.
      case XmlNodeType_Whitespace:
        reader->GetValue(&s, &n);
        ms.Text(Narrow(s, n));
        break;
      case XmlNodeType_EndElement: ms.End(); break;
      default: break;
    }
  }
  reader->Release();
  stream->Release();
  // Read returns S_FALSE at the document's end. A failing HRESULT means the XML broke off or was
  // malformed, and Finish is then never called.
  if (FAILED(hr)) return SyncSentence(edition, SyncSay::NotWellFormed);
  return ms.Finish(out);
}

}  // namespace zel
