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

                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  cmp  BX,AX
                   jg  Then1
                  jmp  AfterTHEN1
Then1:
                  mov  AX,a
                 push  AX
                  mov  AX,2
                  pop  BX
                  cmp  BX,AX
                   jg  Then2
                  jmp  AfterTHEN2
Then2:
                  mov  AX,3
                  mov  a,AX

                  jmp  AfterELSE2
AfterTHEN2:
AfterELSE2:
                  jmp  AfterELSE1
AfterTHEN1:
                  mov  AX,0
                  mov  a,AX

AfterELSE1:
                  mov  AX,a
                 push  AX
                  mov  AX,2
                  pop  BX
                  mov  DX,BX
                  mov  BX,AX
                  mov  AX,DX
                  mov  DX,0
                  cmp  BX,0
                  jne  CoolJmp3
                  jmp  EndPrg
CoolJmp3:
                  div  BX
                  mov  a,AX

EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin