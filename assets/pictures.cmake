# The pictures built into the program, as file names within assets/. picgen (tools/picgen) draws
# them all; `cmake --build <build> --target pictures` draws them again. The generator also draws
# icon.png, which only the desktop entry uses (packaging/).
set(QUINDORA_PICTURES
    dodecahedron.jpg
    die-line-1.jpg
    die-line-2.jpg
    face-a-1.bmp face-a-2.bmp face-a-3.bmp face-a-4.bmp face-a-5.bmp face-a-6.bmp
    face-a-7.bmp face-a-8.bmp face-a-9.bmp face-a-10.bmp face-a-11.bmp face-a-12.bmp
    face-b-1.bmp face-b-2.bmp face-b-3.bmp face-b-4.bmp face-b-5.bmp face-b-6.bmp
    banner-a.bmp
    banner-b.bmp
    banner-tie.bmp
    help.jpg
    unlucky.jpg
    title.jpg
    jogar.gif
    dice-photo.jpg
    voltar.png
)
# Each picture also at twice its size, "title@2x.jpg" beside "title.jpg", for screens that
# enlarge windows.
list(TRANSFORM QUINDORA_PICTURES REPLACE "^(.*)(\\.[a-z]+)$" "\\1@2x\\2" OUTPUT_VARIABLE twice_size)
list(APPEND QUINDORA_PICTURES ${twice_size})
unset(twice_size)
