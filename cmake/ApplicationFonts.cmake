# The font files of the faces the windows fall to on Linux (Debian's
# fonts-liberation and fonts-dejavu-core), for platforms that must bring
# their own: SUCHEN_FONTS.
set(SUCHEN_FONTS "")
foreach(face LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic LiberationSans-BoldItalic
    LiberationSerif-Regular LiberationSerif-Bold LiberationSerif-Italic LiberationSerif-BoldItalic)
  list(APPEND SUCHEN_FONTS /usr/share/fonts/truetype/liberation/${face}.ttf)
endforeach()
foreach(face DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSerif-Bold)
  list(APPEND SUCHEN_FONTS /usr/share/fonts/truetype/dejavu/${face}.ttf)
endforeach()
