;ษออออออออออออออออออออออออออออออออออออออออออออออออออป
;บ      Kompiler of a small teaching language       บ
;บ       Target: 16-bit DOS, MASM/TASM syntax       บ
;บ      Assemble and link this file to run it       บ
;บ       Written by the compiler; do not edit       บ
;ศออออออออออออออออออออออออออออออออออออออออออออออออออผ
Title         Kompiler
;-------------------------------------------
StackSg       segment  para stack 'Stack'
                   dw  32767 dup(?)
StackSg       ends
;-------------------------------------------
DataSg        segment  para 'Data'
               _short  db  256 dup(0)
                 long  db  300 dup(0)
                    a  dw  00
              @probel  db  13,10,'$'
           @WriteSymb  db  6 dup(' '),'$'
          @ASCIIToHex  db  6 dup(' ')
            @Factor10  dw  1
               @Smesh  dw  00
DataSg        ends
;------------------------------------------
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg

Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX

                  mov  AX,256
                  sub  AX,1
                  inc  AX
                  dec  AX
                  lea  DI,_short
                  add  DI,AX
                  mov  BL,[DI]
                  mov  AL,BL
                 push  AX
                  mov  AX,290
                  sub  AX,1
                  inc  AX
                  dec  AX
                  lea  DI,long
                  add  DI,AX
                  mov  BL,[DI]
                  mov  AL,BL
                  mov  AH,0
                  pop  BX
                  add  AX,BX
                  mov  a,AX

EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin