"""Reading back what a window shows: where the window lies in a view, and
the text in a region of it, read by Tesseract's German model from the
pixels, never taken from the program."""

import io
import re
import subprocess

from PIL import Image, ImageChops, ImageOps


class Window:
    """A window found in a view: its origin and the factor by which the view
    shows it, for points and regions given in the window's own pixels."""

    def __init__(self, x, y, scale=1.0):
        self.x, self.y, self.scale = x, y, scale

    def point(self, x, y):
        return self.x + x * self.scale, self.y + y * self.scale

    def box(self, x, y, width, height):
        return (round(self.x + x * self.scale), round(self.y + y * self.scale),
                round(self.x + (x + width) * self.scale), round(self.y + (y + height) * self.scale))


def bounding_box(image, background):
    """The smallest box holding every pixel that is not the background."""
    plain = Image.new("RGB", image.size, background)
    return ImageChops.difference(image.convert("RGB"), plain).convert("L").point(
        lambda value: 255 if value else 0).getbbox()


def read_text(image, box=None, single_line=True):
    """The text Tesseract reads in the box of the image, enlarged four times
    and in grey first: its lines that hold anything, runs of blanks made one."""
    part = image.crop(box) if box else image
    part = ImageOps.autocontrast(ImageOps.grayscale(part))
    part = part.resize((part.width * 4, part.height * 4), Image.LANCZOS)
    done = subprocess.run(["tesseract", "stdin", "stdout", "-l", "deu", "--psm", "7" if single_line else "6"],
                          input=png_bytes(part), capture_output=True, check=True)
    lines = (re.sub(r"[ \t]+", " ", line).strip() for line in done.stdout.decode().splitlines())
    return "\n".join(line for line in lines if line)


def png_bytes(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG")
    return buffer.getvalue()


def number_in(text):
    """The number that a text read back shows, "1.000" and "-42" alike; None
    where it shows none."""
    found = re.search(r"[-−+]?\d[\d.]*", text.replace(" ", ""))
    if not found:
        return None
    return int(found.group().replace(".", "").replace("−", "-"))
