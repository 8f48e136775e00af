#!/usr/bin/env python3
"""Assembles the static site of the programs in the browser, and its zip.

Every program gets a loading page named after it (Suchen.html beside
Suchen.js and Suchen.wasm), its icon and its place on the German index page,
all taken from its desktop entry; beside every large file lies a
pre-compressed .gz for servers that send it as it is. The site carries the
licence texts, the notices and the project's source.
"""

import argparse
import gzip
import html
import shutil
import subprocess
import tarfile
import zipfile
from pathlib import Path
from string import Template

# Files at least this large get a .gz beside them.
COMPRESS_FROM = 16 * 1024


def desktop_values(entry):
    values = {}
    for line in Path(entry).read_text(encoding="utf-8").splitlines():
        key, sep, value = line.partition("=")
        if sep:
            values.setdefault(key, value)
    return values


class Program:
    def __init__(self, declaration):
        self.name, entry, self.icon, window = declaration.split("|")
        values = desktop_values(entry)
        self.title = values["Name"]
        self.heading = values.get("GenericName[de]", self.title)
        self.sentence = values["Comment[de]"]
        self.width, self.height = (int(part) for part in window.split("x"))

    @property
    def icon_name(self):
        return self.name.lower() + ".svg"


def fill(template, **values):
    return Template(template.read_text(encoding="utf-8")).substitute(values)


def program_card(program):
    return (
        f'<li><a href="{program.name}.html">'
        f'<img src="{program.icon_name}" alt="" width="64" height="64">'
        f"<strong>{html.escape(program.heading)}</strong></a>"
        f"<span>{html.escape(program.sentence)}.</span></li>"
    )


def write_pages(site, pages, programs, version):
    cards = "\n      ".join(program_card(program) for program in programs)
    (site / "index.html").write_text(fill(pages / "index.html.in", programs=cards, version=version),
                                     encoding="utf-8")
    for program in programs:
        page = fill(pages / "program.html.in", name=program.name, title=html.escape(program.title),
                    icon=program.icon_name, width=program.width, height=program.height)
        (site / f"{program.name}.html").write_text(page, encoding="utf-8")
        shutil.copy(program.icon, site / program.icon_name)
    for name in ("hinweise.html", "site.css", "site.js"):
        shutil.copy(pages / name, site / name)


def copy_licences(site, licences):
    for licence in licences:
        source, _, target = licence.partition("=")
        destination = site / target
        destination.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(source, destination)


# The project's source as committed, or the folder as it is outside git.
def write_source(site, source, version):
    folder = site / "Quelltext"
    folder.mkdir()
    base = f"suchen-auf-vorhandensein-{version}"
    archive = folder / f"{base}.tar.gz"
    listed = subprocess.run(["git", "-C", str(source), "ls-files", "-z"], capture_output=True)
    if listed.returncode == 0:
        names = [name for name in listed.stdout.decode().split("\0") if name]
    else:
        names = [str(path.relative_to(source)) for path in sorted(source.rglob("*"))
                 if path.is_file() and path.relative_to(source).parts[0] not in ("build", ".git")]
    with tarfile.open(archive, "w:gz") as tar:
        for name in names:
            if (source / name).is_file():
                tar.add(source / name, arcname=f"{base}/{name}")


def compress_large_files(site):
    for path in sorted(site.rglob("*")):
        if path.is_file() and path.suffix != ".gz" and path.stat().st_size >= COMPRESS_FROM \
                and path.parent.name != "Quelltext":
            with open(path, "rb") as raw, gzip.open(f"{path}.gz", "wb", compresslevel=9) as packed:
                shutil.copyfileobj(raw, packed)


def write_zip(site, zip_path):
    zip_path.unlink(missing_ok=True)
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in sorted(site.rglob("*")):
            if path.is_file():
                archive.write(path, Path("suchen-auf-vorhandensein") / path.relative_to(site))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--zip", type=Path, required=True)
    parser.add_argument("--pages", type=Path, required=True)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--qtloader", type=Path, required=True)
    parser.add_argument("--programs", nargs="+", required=True)
    parser.add_argument("--program-files", nargs="+", type=Path, required=True)
    parser.add_argument("--licences", nargs="+", required=True)
    arguments = parser.parse_args()

    site = arguments.site
    shutil.rmtree(site, ignore_errors=True)
    site.mkdir(parents=True)
    programs = [Program(declaration) for declaration in arguments.programs]
    write_pages(site, arguments.pages, programs, arguments.version)
    for path in arguments.program_files + [arguments.qtloader]:
        shutil.copy(path, site / path.name)
    copy_licences(site, arguments.licences)
    write_source(site, arguments.source, arguments.version)
    compress_large_files(site)
    write_zip(site, arguments.zip)


if __name__ == "__main__":
    main()
