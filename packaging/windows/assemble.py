#!/usr/bin/env python3
"""Completes the installed folder of the Windows programs and packs it.

Adds the licence texts and notices and the German read-me for teachers and IT
to the folder of the programs and their runtime, strips the programs and libraries, and
writes the MSI (with msitools' wixl: per machine into Program Files, a
Start-menu entry for each program, an uninstall entry with the publisher and
the installed size, one upgrade code for every version and one product code
for each) and a portable zip of the same files.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import uuid
import zipfile
from xml.sax.saxutils import quoteattr

# Stays the same for every version, so that a newer MSI replaces an older one.
UPGRADE_CODE = "6F0B3C52-8A1D-4E57-9C2B-5D7A4E31B8C9"
# The namespace of the product codes: each version has one, whichever build
# made it, so that installing a version again finds the installed one and
# leaves one uninstall entry.
PRODUCT_NAMESPACE = uuid.UUID("3A51E0C7-94B2-4D6F-8E13-B7C2D9054A6E")
UNINSTALL_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\[ProductCode]"
# The namespace of the components' GUIDs: a file keeps its GUID from version
# to version as long as its path stays.
COMPONENT_NAMESPACE = uuid.UUID("0E6C2D1A-7B39-4F04-A8D5-3C9E61F2B7A4")
LICENCE_FOLDER = "Lizenzen"
README_NAME = "LIESMICH.txt"


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", type=pathlib.Path, required=True)
    parser.add_argument("--base", required=True, help="path of the MSI and zip without suffix")
    parser.add_argument("--version", required=True)
    parser.add_argument("--product", required=True)
    parser.add_argument("--publisher", required=True)
    parser.add_argument("--readme", type=pathlib.Path, required=True,
                        help="the read-me, with @VERSION@ for the version")
    parser.add_argument("--strip", required=True)
    parser.add_argument("--wixl", required=True)
    parser.add_argument("--msibuild", required=True)
    parser.add_argument("--licences", nargs="+", required=True,
                        help="FILE or FILE=NAME, copied into the licence folder")
    parser.add_argument("--programs", nargs="+", required=True,
                        help="PROGRAM.exe=Start-menu name")
    return parser.parse_args()


def add_documents(root, licences, readme, version):
    folder = root / LICENCE_FOLDER
    folder.mkdir(exist_ok=True)
    for licence in licences:
        source, _, name = licence.partition("=")
        shutil.copyfile(source, folder / (name or pathlib.Path(source).name))
    shutil.copyfile(folder / "COPYING", root / "COPYING.txt")
    (folder / "COPYING").unlink()
    # As Notepad reads it: CRLF, UTF-8 with a byte order mark.
    text = readme.read_text(encoding="utf-8").replace("@VERSION@", version).replace("\n", "\r\n")
    (root / README_NAME).write_bytes(text.encode("utf-8-sig"))


def strip(root, strip_program):
    binaries = [p for p in root.rglob("*") if p.suffix.lower() in (".exe", ".dll")]
    subprocess.run([strip_program, "--strip-unneeded", *map(str, binaries)], check=True)


def identifier(prefix, relative):
    return prefix + "_" + uuid.uuid5(COMPONENT_NAMESPACE, relative).hex


def directory_xml(root, folder, depth):
    """The directories and file components below FOLDER, with their ids."""
    indent = "  " * depth
    lines, components = [], []
    for entry in sorted(folder.iterdir()):
        relative = entry.relative_to(root).as_posix()
        if entry.is_dir():
            lines.append(f"{indent}<Directory Id={quoteattr(identifier('D', relative))}"
                         f" Name={quoteattr(entry.name)}>")
            inner, inner_components = directory_xml(root, entry, depth + 1)
            lines += inner
            components += inner_components
            lines.append(f"{indent}</Directory>")
        else:
            component = identifier("C", relative)
            guid = str(uuid.uuid5(COMPONENT_NAMESPACE, relative)).upper()
            lines.append(f"{indent}<Component Id={quoteattr(component)} Guid={quoteattr(guid)}"
                         f" Win64=\"yes\">")
            lines.append(f"{indent}  <File Id={quoteattr(identifier('F', relative))}"
                         f" Name={quoteattr(entry.name)} Source={quoteattr(relative)}"
                         f" KeyPath=\"yes\"/>")
            lines.append(f"{indent}</Component>")
            components.append(component)
    return lines, components


def menu_xml(product, programs):
    """One Start-menu entry per program in a folder named after the product."""
    lines = ['    <DirectoryRef Id="MenuFolder">',
             '      <Component Id="MenuEntries" Guid='
             f'{quoteattr(str(uuid.uuid5(COMPONENT_NAMESPACE, "menu")).upper())} Win64="yes">']
    for program in programs:
        executable, _, name = program.partition("=")
        lines.append(f"        <Shortcut Id={quoteattr(identifier('S', executable))}"
                     f" Name={quoteattr(name)} Target={quoteattr('[INSTALLDIR]' + executable)}"
                     f" WorkingDirectory=\"INSTALLDIR\"/>")
    key = quoteattr("Software\\" + product)
    lines += ['        <RemoveFolder Id="MenuFolder" On="uninstall"/>',
              f'        <RegistryValue Root="HKLM" Key={key}'
              ' Name="Startmenue" Type="integer" Value="1" KeyPath="yes"/>',
              "      </Component>",
              "    </DirectoryRef>"]
    return lines


def product_code(version):
    return str(uuid.uuid5(PRODUCT_NAMESPACE, version)).upper()


def size_xml(root):
    """The installed size in the uninstall entry, in KiB, as Windows Installer
    itself computes it (Wine's msiexec writes 0): written after the entry."""
    size = sum(p.stat().st_size for p in root.rglob("*") if p.is_file())
    guid = str(uuid.uuid5(COMPONENT_NAMESPACE, "size")).upper()
    return ['    <DirectoryRef Id="INSTALLDIR">',
            f'      <Component Id="InstalledSize" Guid="{guid}" Win64="yes">',
            f'        <RegistryValue Root="HKLM" Key="{UNINSTALL_KEY}" Name="EstimatedSize"'
            f' Type="integer" Value="{(size + 1023) // 1024}" KeyPath="yes"/>',
            "      </Component>",
            "    </DirectoryRef>"]


def write_wxs(root, path, product, publisher, version, programs):
    files, components = directory_xml(root, root, 5)
    main_program = programs[0].partition("=")[0]
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
        f'  <Product Id="{product_code(version)}" Name={quoteattr(product)} Language="1031"'
        f' Codepage="1252" Version={quoteattr(version)} Manufacturer={quoteattr(publisher)}'
        f' UpgradeCode="{UPGRADE_CODE}">',
        '    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"'
        ' Languages="1031" SummaryCodepage="1252"'
        f' Description={quoteattr(product + " " + version)}/>',
        '    <MajorUpgrade DowngradeErrorMessage='
        '"Eine neuere Version von [ProductName] ist bereits installiert."/>',
        '    <Media Id="1" Cabinet="programme.cab" EmbedCab="yes"/>',
        f'    <Icon Id="Programm.exe" SourceFile={quoteattr(main_program)}/>',
        '    <Property Id="ARPPRODUCTICON" Value="Programm.exe"/>',
        '    <Directory Id="TARGETDIR" Name="SourceDir">',
        '      <Directory Id="ProgramFiles64Folder">',
        f'        <Directory Id="INSTALLDIR" Name={quoteattr(product)}>',
        *files,
        '        </Directory>',
        '      </Directory>',
        '      <Directory Id="ProgramMenuFolder">',
        f'        <Directory Id="MenuFolder" Name={quoteattr(product)}/>',
        '      </Directory>',
        '    </Directory>',
        *menu_xml(product, programs),
        *size_xml(root),
        '    <Feature Id="Programme" Level="1">',
        *[f"      <ComponentRef Id={quoteattr(c)}/>"
          for c in components + ["MenuEntries", "InstalledSize"]],
        '    </Feature>',
        '  </Product>',
        '</Wix>',
    ]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def for_version(wxs_text, version, other_version):
    """The same package's .wxs for another version, with that one's product
    code: what a test needs for an upgrade."""
    return (wxs_text.replace(f'Version="{version}"', f'Version="{other_version}"')
            .replace(product_code(version), product_code(other_version)))


def make_msi(wixl, msibuild, wxs, msi, root):
    """The MSI of WXS, from the files below ROOT. The registry is written last,
    after the uninstall entry, so that the installed size stays in it."""
    # wixl finds the files by their paths relative to the folder it runs in.
    subprocess.run([wixl, "--arch", "x64", "-o", str(msi), str(wxs)], check=True, cwd=root)
    table = pathlib.Path(str(msi) + ".InstallExecuteSequence.idt")
    exported = subprocess.run(["msiinfo", "export", str(msi), "InstallExecuteSequence"],
                              check=True, capture_output=True, text=True).stdout
    rows = [re.sub(r"^WriteRegistryValues\t\t\d+", "WriteRegistryValues\t\t6500", line)
            for line in exported.splitlines()]
    if rows == exported.splitlines():
        raise SystemExit(f"{msi} has no WriteRegistryValues to move")
    table.write_text("\r\n".join(rows) + "\r\n", encoding="utf-8")
    subprocess.run([msibuild, str(msi), "-i", str(table)], check=True)
    table.unlink()


def write_zip(root, path, product):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for entry in sorted(root.rglob("*")):
            if entry.is_file():
                archive.write(entry, f"{product}/{entry.relative_to(root).as_posix()}")


def main():
    arguments = parse_arguments()
    add_documents(arguments.root, arguments.licences, arguments.readme, arguments.version)
    strip(arguments.root, arguments.strip)
    wxs = pathlib.Path(arguments.base + ".wxs")
    write_wxs(arguments.root, wxs, arguments.product, arguments.publisher, arguments.version,
              arguments.programs)
    make_msi(arguments.wixl, arguments.msibuild, wxs, arguments.base + ".msi", arguments.root)
    write_zip(arguments.root, pathlib.Path(arguments.base + ".zip"), arguments.product)
    print(f"{arguments.base}.msi\n{arguments.base}.zip")


if __name__ == "__main__":
    main()
