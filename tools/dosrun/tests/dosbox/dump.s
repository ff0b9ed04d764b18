# DUMP.COM: saves what a program left on the screen under DOSBox, for the
# comparison with dosrun (compare.py): the frame buffer of mode 13h (64000
# bytes at A000:0000) to FRAME.BIN, the text memory (32 KiB at B800:0000) to
# TEXT.BIN and the BIOS data area (256 bytes at 0040:0000, with the video
# mode, the columns and the cursor) to BDA.BIN. GNU as, 16-bit code at 100h.
.code16

.macro save name, segment, bytes
  mov $0x3C00, %ax            # create the file
  xor %cx, %cx
  mov $(\name + 0x100), %dx
  int $0x21
  mov %ax, %bx
  push %ds
  mov $\segment, %ax
  mov %ax, %ds
  xor %dx, %dx
  mov $\bytes, %cx
  mov $0x40, %ah              # write CX bytes from DS:0
  int $0x21
  pop %ds
  mov $0x3E, %ah              # close it
  int $0x21
.endm

  save frame, 0xA000, 64000
  save text, 0xB800, 0x8000
  save bios, 0x0040, 0x100
  mov $0x4C00, %ax
  int $0x21

frame: .asciz "FRAME.BIN"
text: .asciz "TEXT.BIN"
bios: .asciz "BDA.BIN"
