#!/usr/bin/env python3
"""Completes the installed folder of the Windows programs and packs it.

Adds the licence texts and notices and the German read-me for teachers and IT
to the folder of the programs and their runtime, strips the programs and libraries, and
writes the MSI (with msitools' wixl: per machine into Program Files, a
Start-menu entry for each program, an uninstall entry, one upgrade code for
every version) and a portable zip of the same files.
"""

import argparse
import pathlib
import shutil
import subprocess
import uuid
import zipfile
from xml.sax.saxutils import quoteattr

# Stays the same for every version, so that a newer MSI replaces an older one.
UPGRADE_CODE = "6F0B3C52-8A1D-4E57-9C2B-5D7A4E31B8C9"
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
    parser.add_argument("--readme", type=pathlib.Path, required=True,
                        help="the read-me, with @VERSION@ for the version")
    parser.add_argument("--strip", required=True)
    parser.add_argument("--wixl", required=True)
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


def write_wxs(root, path, product, version, programs):
    files, components = directory_xml(root, root, 5)
    main_program = programs[0].partition("=")[0]
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
        f'  <Product Id="*" Name={quoteattr(product)} Language="1031" Codepage="1252"'
        f' Version={quoteattr(version)} Manufacturer={quoteattr(product)}'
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
        '    <Feature Id="Programme" Level="1">',
        *[f"      <ComponentRef Id={quoteattr(c)}/>" for c in components + ["MenuEntries"]],
        '    </Feature>',
        '  </Product>',
        '</Wix>',
    ]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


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
    write_wxs(arguments.root, wxs, arguments.product, arguments.version, arguments.programs)
    # wixl finds the files by their paths relative to the folder it runs in.
    subprocess.run([arguments.wixl, "--arch", "x64", "-o", arguments.base + ".msi", str(wxs)],
                   check=True, cwd=arguments.root)
    write_zip(arguments.root, pathlib.Path(arguments.base + ".zip"), arguments.product)
    print(f"{arguments.base}.msi\n{arguments.base}.zip")


if __name__ == "__main__":
    main()
