// Two small DOS programs that the page runs around the student's program on
// the emulator, as .COM images (machine code at offset 100h). Written out by
// hand, each instruction beside its bytes, as they are too small for an
// assembler run of their own.

// KEYS.COM stays resident and answers the one keyboard call that compiled
// programs make, INT 21h AH=0Ch with AL=01h (and AH=01h), as DOS does: it
// waits for a key with INT 16h, echoes it with the BIOS teletype (Enter
// echoes a carriage return only, so READLN's own line end is the only one)
// and returns it in AL with AH kept. Keys without a character (AL=0) are
// skipped. Every other call goes on to the DOS handler.
export const KEYS_COM = Uint8Array.from([
  0xeb, 0x30,                    // 0100 jmp install (0132)
  0x00, 0x00, 0x00, 0x00,        // 0102 old21 dd ?
  0x80, 0xfc, 0x0c,              // 0106 handler: cmp ah,0Ch
  0x75, 0x04,                    // 0109 jne notC (010F)
  0x3c, 0x01,                    // 010B cmp al,01h
  0x74, 0x0a,                    // 010D je read (0119)
  0x80, 0xfc, 0x01,              // 010F notC: cmp ah,01h
  0x74, 0x05,                    // 0112 je read (0119)
  0x2e, 0xff, 0x2e, 0x02, 0x01,  // 0114 jmp far cs:[old21]
  0xfb,                          // 0119 read: sti
  0x53,                          // 011A push bx
  0x50,                          // 011B push ax
  0xb4, 0x00,                    // 011C again: mov ah,00h
  0xcd, 0x16,                    // 011E int 16h
  0x3c, 0x00,                    // 0120 cmp al,0
  0x74, 0xf8,                    // 0122 je again (011C)
  0xb4, 0x0e,                    // 0124 mov ah,0Eh
  0xbb, 0x07, 0x00,              // 0126 mov bx,0007h
  0x50,                          // 0129 push ax
  0xcd, 0x10,                    // 012A int 10h
  0x58,                          // 012C pop ax
  0x5b,                          // 012D pop bx (the caller's AX)
  0x88, 0xfc,                    // 012E mov ah,bh
  0x5b,                          // 0130 pop bx
  0xcf,                          // 0131 iret
  0xb8, 0x21, 0x35,              // 0132 install: mov ax,3521h
  0xcd, 0x21,                    // 0135 int 21h
  0x89, 0x1e, 0x02, 0x01,        // 0137 mov [old21],bx
  0x8c, 0x06, 0x04, 0x01,        // 013B mov [old21+2],es
  0xba, 0x06, 0x01,              // 013F mov dx,offset handler
  0xb8, 0x21, 0x25,              // 0142 mov ax,2521h
  0xcd, 0x21,                    // 0145 int 21h
  0xba, 0x14, 0x00,              // 0147 mov dx,14h (paragraphs kept: 140h bytes)
  0xb8, 0x00, 0x31,              // 014A mov ax,3100h
  0xcd, 0x21,                    // 014D int 21h
]);

// SCREEN.COM runs after the program: it writes END.BIN (the video mode, the
// number of columns, the cursor's column and row, then the 4000 bytes of the
// text screen at B800:0000) and then idles for good, so that the program's
// last screen stays as it left it, with no prompt after it. The page waits
// for that file to learn that the program has ended.
export const SCREEN_COM = Uint8Array.from([
  0xb4, 0x0f,                    // 0100 mov ah,0Fh
  0xcd, 0x10,                    // 0102 int 10h (AL mode, AH columns)
  0xa2, 0x4e, 0x01,              // 0104 mov [mode],al
  0x88, 0x26, 0x4f, 0x01,        // 0107 mov [columns],ah
  0xb4, 0x03,                    // 010B mov ah,03h
  0xb7, 0x00,                    // 010D mov bh,0
  0xcd, 0x10,                    // 010F int 10h (DL column, DH row)
  0x89, 0x16, 0x50, 0x01,        // 0111 mov [cursor],dx
  0x1e,                          // 0115 push ds
  0xb8, 0x00, 0xb8,              // 0116 mov ax,0B800h
  0x8e, 0xd8,                    // 0119 mov ds,ax
  0x31, 0xf6,                    // 011B xor si,si
  0xbf, 0x52, 0x01,              // 011D mov di,offset cells
  0xb9, 0xd0, 0x07,              // 0120 mov cx,2000
  0xfc,                          // 0123 cld
  0xf3, 0xa5,                    // 0124 rep movsw
  0x1f,                          // 0126 pop ds
  0xb4, 0x3c,                    // 0127 mov ah,3Ch
  0x31, 0xc9,                    // 0129 xor cx,cx
  0xba, 0x46, 0x01,              // 012B mov dx,offset name
  0xcd, 0x21,                    // 012E int 21h
  0x72, 0x10,                    // 0130 jc idle (0142)
  0x89, 0xc3,                    // 0132 mov bx,ax
  0xb4, 0x40,                    // 0134 mov ah,40h
  0xb9, 0xa4, 0x0f,              // 0136 mov cx,4004
  0xba, 0x4e, 0x01,              // 0139 mov dx,offset mode
  0xcd, 0x21,                    // 013C int 21h
  0xb4, 0x3e,                    // 013E mov ah,3Eh
  0xcd, 0x21,                    // 0140 int 21h
  0xfb,                          // 0142 idle: sti
  0xf4,                          // 0143 hlt
  0xeb, 0xfc,                    // 0144 jmp idle (0142)
  ...new TextEncoder().encode("END.BIN\0"),  // 0146 name
  // 014E mode db ?, 014F columns db ?, 0150 cursor dw ?, 0152 cells (4000 bytes)
]);

export const SCREEN_FILE = "END.BIN";
export const SCREEN_FILE_SIZE = 4004;

// The text screen of SCREEN.COM's file: its mode, size, cursor and the
// characters of each row (CP866 bytes), or null for a graphics mode.
export function parseScreenFile(bytes) {
  const mode = bytes[0];
  const columns = bytes[1];
  if (mode > 3 && mode !== 7) return { mode, graphics: true, rows: [] };
  const rows = [];
  for (let row = 0; row < 25; row++) {
    const cells = [];
    for (let column = 0; column < columns; column++) cells.push(bytes[4 + 2 * (row * columns + column)]);
    rows.push(Uint8Array.from(cells));
  }
  return { mode, graphics: false, columns, cursor: { column: bytes[2], row: bytes[3] }, rows };
}
