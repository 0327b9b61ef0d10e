# The pictures built into the program, as file names within assets/.
set(QUINDORA_PICTURES
)
