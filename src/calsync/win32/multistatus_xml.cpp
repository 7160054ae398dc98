#include "calsync/win32/multistatus_xml.h"

#include <windows.h>
#include <objbase.h>
#include <shlwapi.h>
#include <xmllite.h>

#include "calsync/multistatus.h"
#include "seam/utf.h"

namespace zel {
namespace {

std::string Narrow(const wchar_t* w, std::size_t n) {
  return Utf16ToUtf8(std::u16string(w, w + n));
}

using CreateXmlReaderFn = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// XmlLite from the system's DLL (the cross toolchain has no import library).
CreateXmlReaderFn XmlReaderFactory() {
  static CreateXmlReaderFn fn = [] {
    HMODULE lib = LoadLibraryW(L"xmllite.dll");
    return lib ? reinterpret_cast<CreateXmlReaderFn>(
                     reinterpret_cast<void*>(GetProcAddress(lib, "CreateXmlReader")))
               : nullptr;
  }();
  return fn;
}

}  // namespace

std::string ReadMultistatusXml(const std::string& body, TDavListing& out) {
  if (!ClosesMultistatus(body)) return "the answer is cut short or not a multistatus";
  CreateXmlReaderFn create = XmlReaderFactory();
  if (!create) return "the system's XML reader is missing";
  IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(body.data()), static_cast<UINT>(body.size()));
  if (!stream) return "out of memory reading the answer";
  IXmlReader* reader = nullptr;
  if (FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader), nullptr))) {
    stream->Release();
    return "the system's XML reader did not start";
  }
  reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
  reader->SetProperty(XmlReaderProperty_MaxElementDepth, 64);
  reader->SetInput(stream);
  MultistatusReader ms;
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
        if (reader->IsEmptyElement()) ms.End();
        break;
      }
      case XmlNodeType_Text:
      case XmlNodeType_CDATA:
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
  if (FAILED(hr)) return "the answer is not well-formed XML";
  return ms.Finish(out);
}

}  // namespace zel
