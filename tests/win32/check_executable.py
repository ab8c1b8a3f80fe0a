#!/usr/bin/env python3
"""Reads Kelvoru.exe back with pefile: a Win32 GUI application that imports the system's
DLLs it calls and no others, with one 32 x 32 256-colour icon, the version block, and one
application manifest that asks for per-monitor DPI awareness and names Windows 10 and 11,
and for nothing else;
hardened (ASLR with high-entropy VA, DEP, the stack protector with a guard seeded
without CryptoAPI) and with no link time
in its header, so that two builds of the same sources give the same bytes.

    check_executable.py Kelvoru.exe
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

# Exactly the DLLs the executable imports, each the system's and each for calls no DLL
# already in this list has: nothing of the compiler's runtime, and no DLL loaded for one
# call another exports too (msimg32's AlphaBlend is gdi32's GdiAlphaBlend). No codec:
# the game's pictures are built in decoded.
IMPORTED_DLLS = {
    "kernel32.dll": "the process, memory, files",
    "msvcrt.dll": "the C runtime",
    "advapi32.dll": "the stack protector's random guard (RtlGenRandom: SystemFunction036)",
    "user32.dll": "the window, its messages, DrawEdge, MessageBoxW",
    "gdi32.dll": "drawing into the window's bitmap, text (ExtTextOutW), GdiAlphaBlend",
}
# Loaded by name at their first use, never at the start: imported, each would be loaded
# (and what it imports) by every start.
LOADED_WHEN_USED = ("gdiplus.dll", "ole32.dll", "shell32.dll", "shlwapi.dll")
VERSION_STRINGS = {
    "CompanyName": "OLM SOFTWARE",
    "ProductName": "Kelvoru",
    "FileVersion": "8.00",
    "ProductVersion": "8.00",
    "InternalName": "Kelvoru",
    "OriginalFilename": "Kelvoru.exe",
}

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def named_resources_of(pe, type_id):
    """(name id, language id, bytes) of every resource of one type."""
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == type_id:
            for name in entry.directory.entries:
                for language in name.directory.entries:
                    data = language.data.struct
                    yield name.id, language.id, pe.get_data(data.OffsetToData, data.Size)


def resources_of(pe, type_id):
    for _, _, data in named_resources_of(pe, type_id):
        yield data


def check_manifest(pe):
    # One manifest, the one the loader reads for an executable: a second one (a
    # toolchain's default manifest) would leave which of them counts to the linker.
    manifests = list(named_resources_of(pe, pefile.RESOURCE_TYPE["RT_MANIFEST"]))
    check(len(manifests) == 1, f"{len(manifests)} manifests, not one")
    if not manifests:
        return
    name, language, data = manifests[0]
    print(f"manifest: resource {name}, language {language}, {len(data)} bytes")
    check(name == 1, f"the manifest is resource {name}, not 1 (CREATEPROCESS_MANIFEST_RESOURCE_ID)")
    # Windows refuses to start a program whose manifest does not parse.
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as e:
        check(False, f"the manifest is not well-formed XML: {e}")
        return
    check(root.tag == ASM_V1 + "assembly", f"the manifest's root is {root.tag}")

    # Only what the game uses: no dependent assembly (the game draws every control
    # itself, and the first system control would load Common Controls 6), no other
    # settings.
    asked = [child.tag for child in root]
    print("manifest asks for:", " ".join(tag.split("}")[1] for tag in asked))
    check(sorted(asked) == sorted([ASM_V3 + "application", COMPATIBILITY + "compatibility"]),
          f"the manifest asks for {asked}, not the application's settings and the systems only")
    settings = root.find(f"{ASM_V3}application/{ASM_V3}windowsSettings")
    check(settings is not None, "no application/windowsSettings (asm.v3)")
    if settings is not None:
        named = sorted(child.tag for child in settings)
        check(named == sorted([SETTINGS_2005 + "dpiAware", SETTINGS_2016 + "dpiAwareness"]),
              f"the windows settings are {named}, not the DPI awareness only")
        for tag, wanted in ((SETTINGS_2016 + "dpiAwareness", "PerMonitorV2, PerMonitor"),
                            (SETTINGS_2005 + "dpiAware", "true/pm")):
            found = settings.find(tag)
            text = found.text.strip() if found is not None and found.text else None
            print(f"{tag.split('}')[1]}: {text}")
            check(text is not None and text.lower() == wanted.lower(),
                  f"{tag.split('}')[1]} is {text!r}, not {wanted!r}")

    systems = [e.get("Id", "").lower() for e in
               root.findall(f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/{COMPATIBILITY}supportedOS")]
    print("supported systems:", " ".join(systems))
    check(systems == [WINDOWS_10_AND_11], f"the supported systems are {systems}, not Windows 10 and 11")


def main(path):
    pe = pefile.PE(path)
    check(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"], "not x86_64")
    check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
          "not a Windows GUI application")

    characteristics = pe.OPTIONAL_HEADER.DllCharacteristics
    for name in ("DYNAMIC_BASE", "HIGH_ENTROPY_VA", "NX_COMPAT"):
        check(characteristics & pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_" + name],
              f"not {name}")
    # ASLR moves an image only when it keeps its relocations.
    check(any(s.Name.rstrip(b"\0") == b".reloc" for s in pe.sections), "no .reloc section")
    check(pe.FILE_HEADER.TimeDateStamp == 0,
          f"the header's time stamp is {pe.FILE_HEADER.TimeDateStamp}, not 0")
    # The stack protector's handler, the program's own, reports by this message.
    with open(path, "rb") as f:
        check(b"*** stack smashing detected ***" in f.read(), "no stack protector's handler")
    print(f"DllCharacteristics 0x{characteristics:04x}, time stamp {pe.FILE_HEADER.TimeDateStamp}")

    imports = sorted(e.dll.decode().lower() for e in pe.DIRECTORY_ENTRY_IMPORT)
    print("imports:", " ".join(imports))
    unexpected = [d for d in imports if d not in IMPORTED_DLLS]
    check(not unexpected, f"imports DLLs it should not: {unexpected}")
    lazy = [d for d in imports if d in LOADED_WHEN_USED]
    check(not lazy, f"imports {lazy}, which only some runs use")
    missing = [d for d in IMPORTED_DLLS if d not in imports]
    check(not missing, f"does not import {missing}: the expected list is out of date")
    # CryptoAPI loads its providers (bcrypt, crypt32, rsaenh) at the first call: libssp's
    # guard, seeded through it, made every start pay for them.
    functions = {e.dll.decode().lower(): [i.name.decode() for i in e.imports if i.name]
                 for e in pe.DIRECTORY_ENTRY_IMPORT}
    print("advapi32.dll:", " ".join(functions.get("advapi32.dll", [])))
    crypto = [f"{dll}!{name}" for dll, names in functions.items() for name in names
              if name.startswith("Crypt")]
    check(not crypto, f"imports CryptoAPI: {crypto}")

    groups = list(resources_of(pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"]))
    check(len(groups) == 1, f"{len(groups)} icon groups, not one")
    if groups:
        _, kind, count = struct.unpack_from("<HHH", groups[0])
        check(kind == 1 and count == 1, f"the icon group has {count} images")
        if count:
            w, h, colours, _, planes, bits = struct.unpack_from("<BBBBHH", groups[0], 6)
            print(f"icon: {w or 256} x {h or 256}, {bits} bits per pixel")
            check((w, h, bits) == (32, 32, 8), f"the icon is {w} x {h} at {bits} bits, not 32 x 32 at 8")
    images = list(resources_of(pe, pefile.RESOURCE_TYPE["RT_ICON"]))
    check(len(images) == 1, f"{len(images)} icon images, not one")
    if images:
        header_size, w, h2, planes, bits = struct.unpack_from("<IiiHH", images[0])
        check((w, h2 // 2, bits) == (32, 32, 8), f"the icon image is {w} x {h2 // 2} at {bits} bits")

    check(hasattr(pe, "VS_FIXEDFILEINFO"), "no version block")
    if hasattr(pe, "VS_FIXEDFILEINFO"):
        fixed = pe.VS_FIXEDFILEINFO[0]
        for what, ms, ls in (("file", fixed.FileVersionMS, fixed.FileVersionLS),
                             ("product", fixed.ProductVersionMS, fixed.ProductVersionLS)):
            numeric = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
            print(f"{what} version: {numeric}")
            check(numeric == "8.0.0.0", f"the numeric {what} version is {numeric}")
        check(fixed.FileType == 1, "the file type is not an application")
        check(fixed.FileOS == 4, "not made for 32-bit Windows (VOS__WINDOWS32)")
        tables = {}
        for info in pe.FileInfo[0] if pe.FileInfo else []:
            if info.Key == b"StringFileInfo":
                for table in info.StringTable:
                    tables[table.LangID.decode().upper()] = {
                        k.decode(): v.decode() for k, v in table.entries.items()}
        print("string tables:", ", ".join(tables))
        check(list(tables) == ["040904B0"], f"string tables {list(tables)}, not 040904B0")
        strings = tables.get("040904B0", {})
        for key, value in VERSION_STRINGS.items():
            check(strings.get(key) == value, f"{key} is {strings.get(key)!r}, not {value!r}")

    check_manifest(pe)

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
