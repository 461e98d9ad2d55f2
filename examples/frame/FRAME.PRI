Print options: full
